/*
 * Holds the action catalogue to the interpreter's own tables and to the format its readers rely
 * on. One test matches rows with commands and functions in both directions, others pin rows that
 * are looked up by number, and the rest check the text columns. Those columns are parallel lists
 * separated by semicolons, with one entry per parameter, and the template refers to the same
 * parameters as @1, @2 and so on.
 */
#include "editor/dialogs/mCatalogoDeAcoes.h"

#include "core/mObjvocab.h"
#include "core/script/mPlaycmd.h"
#include "core/script/mPlaycmdtab.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using namespace editor;

namespace {

// Decoding from UTF-8 makes the length checks count an accented letter once and not as two bytes.
QString Texto(const char* campo) { return QString::fromUtf8(campo); }

// The statements that are no command or function of the interpreter: the
// ready-made lines, the control structures and the call of a key-bound
// script object.
const QSet<int> LinhasDaLinguagemPropria = {0, 1, 2, 3, 4, 5, 6, 7, 70, 71, 130};

struct TDaLinguagem {
    int Argumentos;
    bool Funcao;
};

// Merges both tables under one key. A name present in both would be overwritten by the function,
// which the size check in the next test would reveal.
QHash<QString, TDaLinguagem> ComandosEFuncoes() {
    QHash<QString, TDaLinguagem> nomes;
    for (const TComandoDaLinguagem& c : ComandosDaLinguagem())
        nomes.insert(QString::fromLatin1(c.Nome), {c.Argumentos, false});
    for (const TFuncaoDaLinguagem& f : FuncoesDaLinguagem())
        nomes.insert(QString::fromLatin1(f.Nome), {f.Argumentos, true});
    return nomes;
}

TEST(CatalogoDeAcoes, HoldsEveryCommandAndFunctionOfTheInterpreterOnceWithItsArguments) {
    const auto catalogo = CatalogoDeComandos();
    ASSERT_EQ(catalogo.size(), 177u);
    const QHash<QString, TDaLinguagem> linguagem = ComandosEFuncoes();
    // The sum holds only if no name repeats. It also equals the 177 catalogue rows less the 11
    // skipped as the language's own statements.
    ASSERT_EQ(linguagem.size(), 85 + 81);
    QSet<QString> vistos;
    for (int linha = 0; linha < int(catalogo.size()); ++linha) {
        if (LinhasDaLinguagemPropria.contains(linha)) continue;
        const TEstrutComandoAcao& acao = catalogo[linha];
        const QString nome = Texto(acao.Nome);
        ASSERT_TRUE(nome.endsWith(u"()")) << linha;
        const QString semParenteses = nome.chopped(2);
        // The lookup respects letter case, while the name inside the template is compared below
        // without regard to it.
        ASSERT_TRUE(linguagem.contains(semParenteses)) << nome.toStdString();
        EXPECT_FALSE(vistos.contains(semParenteses)) << nome.toStdString();
        vistos.insert(semParenteses);

        // The template is one call of that name with the interpreter's
        // number of arguments, and only functions offer their value.
        QString chamado;
        QStringList argumentos;
        ExtrairComandoEArgumentos(Texto(acao.Modelo), chamado, argumentos);
        EXPECT_EQ(chamado.toLower(), semParenteses.toLower()) << linha;
        EXPECT_EQ(argumentos.size(), linguagem[semParenteses].Argumentos) << nome.toStdString();
        EXPECT_EQ(acao.RetornaValor, linguagem[semParenteses].Funcao) << nome.toStdString();
    }
    // Each name seen is known to the interpreter and none was seen twice, so equal sizes mean that
    // nothing is left out.
    EXPECT_EQ(vistos.size(), linguagem.size());
}

// Row numbers serve as identifiers, so inserting or moving a row shifts the ones after it and
// breaks these pairs. Templates separate lines with a lone carriage return; two in a row leave an
// empty line for the body of a block.
TEST(CatalogoDeAcoes, TheLanguagesOwnStatementsKeepTheirPlaces) {
    const struct {
        int linha;
        const char* nome;
        const char* modelo;
    } casos[] = {
        {0, "1) Definir variable", "@1 = @2"},
        {1, "2) Concatenar variable string", "@1 = @1 & \"@2\""},
        {5, "If...ElseIf...Else...EndIf", "If (@1 @2 @3)\r\rElseIf (@4 @5 @6)\r\rElse\r\rEndIf"},
        {7, "ExitLoop()", "ExitLoop()"},
        {70, "Repeat...Until", "Repeat\r\rUntil (@1 @2 @3)"},
        {71, "For...Next", "For (@1, @2, @3, @4)\r\rNext"},
        {130, "ProgExec()", "ProgExec(\"@1\")"},
        {51, "SoundPlay()", "SoundPlay(\"@1\", @2, @3)"},
        {163, "DBFileWriteValue()",
         "DBFileWriteValue(ProjectDir() & \"@1\", \"@2\", \"@3\", \"@4\")"},
        {176, "GifStop()", "GifStop(\"@1\")"},
    };
    for (const auto& caso : casos) {
        const TEstrutComandoAcao& acao = CatalogoDeComandos()[caso.linha];
        EXPECT_STREQ(acao.Nome, caso.nome) << caso.linha;
        EXPECT_STREQ(acao.Modelo, caso.modelo) << caso.linha;
        EXPECT_FALSE(acao.RetornaValor) << caso.linha;
    }
}

// Each column holds one entry per parameter, and the placeholders of the
// template are exactly @1..@n.
TEST(CatalogoDeAcoes, ColumnsAndPlaceholdersMatchTheParameters) {
    // Captures one digit only, so "@12" would be read as @1 and a template can address at most
    // nine parameters.
    const QRegularExpression marca(QStringLiteral("@(\\d)"));
    // The anchors make the whole entry match: "L1-3" passes, but "L1-" does not, and an O entry
    // needs at least one number=text pair.
    const QRegularExpression tipoValido(
        QStringLiteral("^(E|O:\\d+=[^,]+(,\\d+=[^,]+)*|I:[^,]+(,[^,]+)*|L\\d+(-\\d+)?|C[0-9AB])$"));
    const QRegularExpression procurarValido(QStringLiteral("^(|P|G|G\\d+)$"));
    for (const TEstrutComandoAcao& acao : CatalogoDeComandos()) {
        const std::string nome = acao.Nome;
        const QString nomes = Texto(acao.NomesDosParametros);
        // Entries are separators plus one: "Archivo;Modo;Canal" has two semicolons and gives 3.
        // Empty text needs its own case, or it would count as one parameter.
        const int n = nomes.trimmed().isEmpty() ? 0 : int(nomes.count(u';')) + 1;
        ASSERT_LE(n, MaximoDeParametros) << nome;
        QSet<int> usadas;
        // A set counts a repeated placeholder once: "@1 = @1 & \"@2\"" gives {1, 2}.
        for (const auto& m : marca.globalMatch(Texto(acao.Modelo)))
            usadas.insert(m.captured(1).toInt());
        QSet<int> esperadas;
        for (int i = 1; i <= n; ++i) esperadas.insert(i);
        EXPECT_EQ(usadas, esperadas) << nome;
        for (const char* coluna : {acao.RotulosDosParametros, acao.TiposDosParametros,
                                   acao.Obrigatorios, acao.Procurar}) {
            const QString texto = Texto(coluna);
            if (n == 0) {
                EXPECT_TRUE(texto.isEmpty()) << nome << ": " << coluna;
            } else {
                // Empty entries keep their separators, so "G11;;" still counts as three.
                EXPECT_EQ(int(texto.count(u';')) + 1, n) << nome << ": " << coluna;
            }
        }
        // Splitting an empty text yields one empty entry, which the type pattern would reject.
        if (n == 0) continue;
        for (const QString& tipo : Texto(acao.TiposDosParametros).split(u';'))
            EXPECT_TRUE(tipoValido.match(tipo).hasMatch()) << nome << ": " << tipo.toStdString();
        for (const QString& flag : Texto(acao.Obrigatorios).split(u';'))
            EXPECT_TRUE(flag == u"0" || flag == u"1") << nome;
        for (const QString& procurar : Texto(acao.Procurar).split(u';')) {
            EXPECT_TRUE(procurarValido.match(procurar).hasMatch()) << nome;
            // Only G with a number is longer than one character; "G11" gives 11, which must have a
            // file filter text.
            if (procurar.size() > 1) {
                EXPECT_FALSE(TextoDoFiltroDeArquivo(procurar.mid(1).toInt()).isEmpty()) << nome;
            }
        }
    }
}

TEST(CatalogoDeAcoes, TextsKeepToTheirLengths) {
    // Pointers to members let one loop apply a separate limit to each column.
    const struct {
        const char* TEstrutComandoAcao::*coluna;
        int maximo;
    } limites[] = {
        {&TEstrutComandoAcao::Nome, 30},
        {&TEstrutComandoAcao::Descricao, 135},
        {&TEstrutComandoAcao::Modelo, 85},
        {&TEstrutComandoAcao::NomesDosParametros, 100},
        {&TEstrutComandoAcao::RotulosDosParametros, 140},
        {&TEstrutComandoAcao::TiposDosParametros, 90},
        {&TEstrutComandoAcao::Obrigatorios, 15},
        {&TEstrutComandoAcao::Procurar, 15},
    };
    for (const TEstrutComandoAcao& acao : CatalogoDeComandos()) {
        EXPECT_FALSE(Texto(acao.Descricao).isEmpty()) << acao.Nome;
        for (const auto& limite : limites)
            EXPECT_LE(Texto(acao.*limite.coluna).size(), limite.maximo) << acao.Nome;
    }
}

// An action that carries a password holds it in clear in the script file.
TEST(CatalogoDeAcoes, RowsTakingAPasswordWarnThatItStaysInTheAction) {
    int conSenha = 0;
    for (const TEstrutComandoAcao& acao : CatalogoDeComandos()) {
        if (!Texto(acao.NomesDosParametros).contains(u"Contraseña")) continue;
        ++conSenha;
        EXPECT_TRUE(Texto(acao.Descricao).contains(u"Atención: la contraseña")) << acao.Nome;
    }
    // The fixed count keeps the loop from passing without having matched any row.
    EXPECT_EQ(conSenha, 2);  // FileUpload and SendMailConfig
}

TEST(CatalogoDeAcoes, ColumnsSplitIntoOneEntryPerParameter) {
    const auto catalogo = CatalogoDeComandos();
    EXPECT_EQ(ColunaDaAcao(catalogo[51], &TEstrutComandoAcao::Procurar),
              QStringList({"G11", "", ""}));
    EXPECT_EQ(ColunaDaAcao(catalogo[51], &TEstrutComandoAcao::NomesDosParametros),
              QStringList({"Archivo", "Modo", "Canal"}));
    // ExitLoop() takes no parameters, so its column must give an empty list, not a list with one
    // empty entry.
    EXPECT_TRUE(ColunaDaAcao(catalogo[7], &TEstrutComandoAcao::Procurar).isEmpty());
}

}  // namespace
