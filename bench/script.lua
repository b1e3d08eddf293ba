-- The program of bench_script.cpp, statement for statement, with global
-- variables as the action language has them.
total = 0
soma = 0
texto = ""
v = {}
for i = 1, 1000 do
  palavra = tostring(i)
  for j = 1, 111 do
    total = j * 2 - 1 + total
    resto = (i + j) % 7
    if resto == 3 then
      texto = texto .. "a"
    else
      texto = "linha " .. i .. "/" .. j
    end
    -- the loop goes on
    media = total / j
    palavra = palavra .. "-" .. j
    v[j] = resto * j
    soma = soma + v[j]
  end
end
