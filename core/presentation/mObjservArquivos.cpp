#include "core/presentation/mObjservArquivos.h"

#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "platform/ansi.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString SeparadorDasVariaveis = QStringLiteral("---------- vars -------------");
const QString SeparadorDosVetores = QStringLiteral("---------- vetores ----------");

QString Limpo(const QString& caminho) {
    return QDir::cleanPath(QString(caminho).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

bool SobeComPontos(const QString& caminho) {
    return QString(caminho)
        .replace(QLatin1Char('\\'), QLatin1Char('/'))
        .split(QLatin1Char('/'))
        .contains(QStringLiteral(".."));
}

bool DentroDe(const QString& caminho, const QString& pasta) {
    if (pasta.trimmed().isEmpty()) return false;
    const QString raiz = Limpo(pasta);
    return caminho.compare(raiz, Qt::CaseInsensitive) == 0 ||
           caminho.startsWith(raiz + QLatin1Char('/'), Qt::CaseInsensitive);
}

QString PastaDeDados() { return Modelo.Documento.PropriedadesDoProjeto.PastaDeDados; }

// The file's lines; false when it cannot be read or the name is refused.
bool LerLinhas(const QString& arquivo, QString& caminho, QStringList& linhas) {
    return ResolverArquivoDoScript(arquivo, PastaDeDados(), caminho) &&
           ansi::readTextFile(caminho, linhas);
}

bool Existe(const QString& caminho) { return QFileInfo(caminho).isFile(); }

// The ".dat" file's ini view; false when the name is refused.
bool AbrirArquivoDat(const QString& arquivo, QString& caminho) {
    return ResolverArquivoDoScript(NomeDoArquivoDat(arquivo), PastaDeDados(), caminho);
}

}  // namespace

bool ResolverArquivoDoScript(const QString& nome, const QString& pasta, QString& caminho) {
    QString completo = CompletarCaminhoDoArquivo(nome, pasta);
    ExpandirMacros(completo, true);
    if (SobeComPontos(completo)) {
        // A relative name is relative to the current folder, the project's
        // while a presentation runs.
        const QString limpo = Limpo(QFileInfo(completo).absoluteFilePath());
        const TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
        if (!DentroDe(limpo, projeto.PastaDoProjeto) && !DentroDe(limpo, projeto.PastaDeDados) &&
            !DentroDe(limpo, PastaDeDocumentos)) {
            ExibirMensagem(QStringLiteral("Error"),
                           QStringLiteral("El archivo \"%1\" está fuera de las carpetas del "
                                          "proyecto y de los documentos del usuario.")
                               .arg(nome),
                           TTipoDeMensagem::Erro);
            return false;
        }
        completo = limpo;
    }
    caminho = paths::resolve(completo);
    return true;
}

// Saved variables

void SalvarVariaveis(const QString& arquivo, const QStringList& escalares,
                     const QStringList& vetores) {
    QString caminho;
    if (!ResolverArquivoDoScript(arquivo, ObterPastaDoProjeto(), caminho)) return;
    const QStringList linhas =
        QStringList{SeparadorDasVariaveis} + escalares + QStringList{SeparadorDosVetores} + vetores;
    (void)ansi::writeTextFile(caminho, linhas);
}

void CarregarVariaveis(const QString& arquivo, QStringList& escalares, QStringList& vetores) {
    QString caminho;
    QStringList linhas;
    if (!ResolverArquivoDoScript(arquivo, ObterPastaDoProjeto(), caminho) ||
        !ansi::readTextFile(caminho, linhas) || linhas.isEmpty())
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
    QString caminho;
    if (!ResolverArquivoDoScript(arquivo, PastaDeDados(), caminho)) return;
    QStringList linhas;
    if (!Existe(caminho)) {
        (void)ansi::writeTextFile(caminho, {texto});
        return;
    }
    if (!ansi::readTextFile(caminho, linhas)) return;
    if (linha < 0)
        linhas.prepend(texto);
    else if (linha == 0)
        linhas.append(texto);
    else if (linha <= linhas.size())
        linhas[linha - 1] = texto;
    else
        return;
    (void)ansi::writeTextFile(caminho, linhas);
}

void InserirOuExcluirLinhaDoArquivo(const QString& arquivo, int linha, int modo) {
    QString caminho;
    if (!ResolverArquivoDoScript(arquivo, PastaDeDados(), caminho)) return;
    const QString branco = QStringLiteral(" ");
    QStringList linhas;
    if (!Existe(caminho)) {
        (void)ansi::writeTextFile(caminho, {branco});
        return;
    }
    if (!ansi::readTextFile(caminho, linhas) || linha < 1 || linha > linhas.size()) return;
    if (modo <= 0)
        linhas.removeAt(linha - 1);
    else
        linhas.insert(linha - 1, branco);
    (void)ansi::writeTextFile(caminho, linhas);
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
    QString caminho;
    if (AbrirArquivoDat(arquivo, caminho))
        (void)platform::IniFile(caminho).writeString(secao, chave, valor);
}

void LerValorDoArquivoDat(const QString& arquivo, const QString& secao, const QString& chave,
                          QString& valor) {
    QString caminho;
    valor = AbrirArquivoDat(arquivo, caminho)
                ? platform::IniFile(caminho).readString(secao, chave, QString())
                : QString();
}

void LerChaveDoArquivoDat(const QString& arquivo, const QString& secao, int numero,
                          QString& chave) {
    QString caminho;
    chave = AbrirArquivoDat(arquivo, caminho)
                ? platform::IniFile(caminho).readSection(secao).value(numero - 1)
                : QString();
}

int ContarChavesDoArquivoDat(const QString& arquivo, const QString& secao) {
    QString caminho;
    return AbrirArquivoDat(arquivo, caminho)
               ? int(platform::IniFile(caminho).readSection(secao).size())
               : 0;
}

void ExcluirSecaoDoArquivoDat(const QString& arquivo, const QString& secao) {
    QString caminho;
    if (AbrirArquivoDat(arquivo, caminho)) (void)platform::IniFile(caminho).eraseSection(secao);
}

void ExcluirChaveDoArquivoDat(const QString& arquivo, const QString& secao, const QString& chave) {
    QString caminho;
    if (AbrirArquivoDat(arquivo, caminho)) (void)platform::IniFile(caminho).deleteKey(secao, chave);
}

// Scrambling

void CriptografarArquivoTexto(const QString& arquivo, int direcao) {
    QString caminho;
    QStringList linhas;
    if (!LerLinhas(arquivo, caminho, linhas)) return;
    EmbaralharLista(linhas, direcao, 1);
    (void)ansi::writeTextFile(caminho, linhas);
}
