# Cálculo del año: é ñ € ü
def saludo(nombre):
    return "¡Hola, " + nombre + "!"
