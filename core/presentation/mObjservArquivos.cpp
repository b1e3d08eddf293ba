#include "core/presentation/mObjservArquivos.h"

#include "core/mDiagnostico.h"
#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/script/mPlaycmd.h"
#include "platform/ansi.h"
#include "platform/inifile.h"
#include "platform/printer.h"
#include "support/fIOlib.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString SeparadorDasVariaveis = QStringLiteral("---------- vars -------------");
const QString SeparadorDosVetores = QStringLiteral("---------- vetores ----------");

QString PastaDeDados() { return Modelo.Documento.PropriedadesDoProjeto.PastaDeDados; }

// The file's lines; false when it cannot be read.
bool LerLinhas(const QString& arquivo, QString& caminho, QStringList& linhas) {
    caminho = ResolverArquivoDoScript(arquivo, PastaDeDados());
    return CarregarArquivoDeScript(caminho, linhas);
}

bool Existe(const QString& caminho) { return QFileInfo(caminho).isFile(); }

QString ArquivoDat(const QString& arquivo) {
    return ResolverArquivoDoScript(NomeDoArquivoDat(arquivo), PastaDeDados());
}

}  // namespace

// Saved variables

void SalvarVariaveis(const QString& arquivo, const QStringList& escalares,
                     const QStringList& vetores) {
    const QString caminho = ResolverArquivoDoScript(arquivo, ObterPastaDoProjeto());
    const QStringList linhas =
        QStringList{SeparadorDasVariaveis} + escalares + QStringList{SeparadorDosVetores} + vetores;
    AnotarSeNaoGravou(ansi::writeTextFile(caminho, linhas), caminho);
}

void CarregarVariaveis(const QString& arquivo, QStringList& escalares, QStringList& vetores) {
    QStringList linhas;
    if (!CarregarArquivoDeScript(ResolverArquivoDoScript(arquivo, ObterPastaDoProjeto()), linhas) ||
        linhas.isEmpty())
        return;
    linhas.removeFirst();
    qsizetype separador = -1;
    for (qsizetype i = 0; i < linhas.size() && separador < 0; ++i)
        if (linhas[i].compare(SeparadorDosVetores, Qt::CaseInsensitive) == 0) separador = i;
    escalares = separador < 0 ? QStringList() : linhas.mid(0, separador);
    vetores = linhas.mid(separador + 1);
}

// Text files

int ContarLinhasDoArquivo(const QString& arquivo) {
    QString caminho;
    QStringList linhas;
    return LerLinhas(arquivo, caminho, linhas) ? int(linhas.size()) : 0;
}

int ProcurarLinhaNoArquivo(const QString& arquivo, const QString& texto) {
    QString caminho;
    QStringList linhas;
    if (!LerLinhas(arquivo, caminho, linhas)) return 0;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].compare(texto, Qt::CaseInsensitive) == 0) return int(i + 1);
    return 0;
}

void LerLinhaDoArquivo(const QString& arquivo, int linha, QString& texto) {
    QString caminho;
    QStringList linhas;
    texto = LerLinhas(arquivo, caminho, linhas) ? linhas.value(linha - 1) : QString();
}

void GravarLinhaNoArquivo(const QString& arquivo, const QString& texto, int linha) {
    const QString caminho = ResolverArquivoDoScript(arquivo, PastaDeDados());
    QStringList linhas;
    if (!Existe(caminho)) {
        AnotarSeNaoGravou(ansi::writeTextFile(caminho, {texto}), caminho);
        return;
    }
    if (!CarregarArquivoDeScript(caminho, linhas)) return;
    if (linha < 0)
        linhas.prepend(texto);
    else if (linha == 0)
        linhas.append(texto);
    else if (linha <= linhas.size())
        linhas[linha - 1] = texto;
    else
        return;
    AnotarSeNaoGravou(ansi::writeTextFile(caminho, linhas), caminho);
}

void InserirOuExcluirLinhaDoArquivo(const QString& arquivo, int linha, int modo) {
    const QString caminho = ResolverArquivoDoScript(arquivo, PastaDeDados());
    const QString branco = QStringLiteral(" ");
    QStringList linhas;
    if (!Existe(caminho)) {
        AnotarSeNaoGravou(ansi::writeTextFile(caminho, {branco}), caminho);
        return;
    }
    if (!CarregarArquivoDeScript(caminho, linhas) || linha < 1 || linha > linhas.size()) return;
    if (modo <= 0)
        linhas.removeAt(linha - 1);
    else
        linhas.insert(linha - 1, branco);
    AnotarSeNaoGravou(ansi::writeTextFile(caminho, linhas), caminho);
}

void ImprimirArquivoTexto(const QString& arquivo, const QString& titulo) {
    QString caminho;
    QStringList linhas;
    if (!LerLinhas(arquivo, caminho, linhas)) return;
    QTextDocument documento;
    QTextCursor cursor(&documento);
    QTextCharFormat formato;
    formato.setFontWeight(QFont::Bold);
    formato.setFontPointSize(12);
    cursor.insertText(titulo, formato);
    cursor.insertBlock();
    cursor.insertBlock();
    formato.setFontWeight(QFont::Normal);
    formato.setFontPointSize(10);
    cursor.insertText(linhas.join(QChar(QChar::ParagraphSeparator)), formato);
    QPrinter& impressora = platform::printerHost().printer();
    impressora.setDocName(titulo);
    documento.print(&impressora);
}

// ".dat" files

QString NomeDoArquivoDat(const QString& arquivo) {
    const qsizetype barra =
        qMax(arquivo.lastIndexOf(QLatin1Char('/')), arquivo.lastIndexOf(QLatin1Char('\\')));
    const qsizetype ponto = arquivo.lastIndexOf(QLatin1Char('.'));
    const QString base = ponto > barra ? arquivo.left(ponto) : arquivo;
    return base + QStringLiteral(".dat");
}

void GravarValorNoArquivoDat(const QString& arquivo, const QString& secao, const QString& chave,
                             const QString& valor) {
    const QString caminho = ArquivoDat(arquivo);
    AnotarSeNaoGravou(platform::IniFile(caminho).writeString(secao, chave, valor), caminho);
}

void LerValorDoArquivoDat(const QString& arquivo, const QString& secao, const QString& chave,
                          QString& valor) {
    valor = platform::IniFile(ArquivoDat(arquivo)).readString(secao, chave, QString());
}

void LerChaveDoArquivoDat(const QString& arquivo, const QString& secao, int numero,
                          QString& chave) {
    chave = platform::IniFile(ArquivoDat(arquivo)).readSection(secao).value(numero - 1);
}

int ContarChavesDoArquivoDat(const QString& arquivo, const QString& secao) {
    return int(platform::IniFile(ArquivoDat(arquivo)).readSection(secao).size());
}

void ExcluirSecaoDoArquivoDat(const QString& arquivo, const QString& secao) {
    const QString caminho = ArquivoDat(arquivo);
    AnotarSeNaoGravou(platform::IniFile(caminho).eraseSection(secao), caminho);
}

void ExcluirChaveDoArquivoDat(const QString& arquivo, const QString& secao, const QString& chave) {
    const QString caminho = ArquivoDat(arquivo);
    AnotarSeNaoGravou(platform::IniFile(caminho).deleteKey(secao, chave), caminho);
}

// Scrambling

void CriptografarArquivoTexto(const QString& arquivo, int direcao) {
    QString caminho;
    QStringList linhas;
    if (!LerLinhas(arquivo, caminho, linhas)) return;
    EmbaralharLista(linhas, direcao, 1);
    AnotarSeNaoGravou(ansi::writeTextFile(caminho, linhas), caminho);
}
