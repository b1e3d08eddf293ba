#include "core/script/mPlayfunc.h"

#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "platform/ansi.h"
#include "platform/paths.h"
#include "platform/rtl.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

QString Citar(const QString& texto) { return u'"' + texto + u'"'; }
QString Numero(qint64 numero) { return QString::number(numero); }
QString Flag(bool ligado) { return ligado ? QStringLiteral("1") : QStringLiteral("0"); }
int Inteiro(const QStringList& a, int i) { return ConverterTextoEmInteiro(a.value(i)); }

// The system's floating conversion, which raises on a text that is no number.
double RealEstrito(const QString& texto) {
    bool ok = false;
    const double valor = rtl::textToNumber(texto, &ok);
    if (!ok) throw std::runtime_error("not a number");
    return valor;
}

// Blanks and control characters.
bool EhBranco(QChar c) { return c.unicode() <= ' '; }
QString AparaEsquerda(const QString& t) {
    qsizetype i = 0;
    while (i < t.size() && EhBranco(t[i])) ++i;
    return t.mid(i);
}
QString AparaDireita(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && EhBranco(t[n - 1])) --n;
    return t.left(n);
}

// Letter case of the system's code page: one character stays one character
// ("ß" has no capital of its own), and a case partner the code page cannot
// hold leaves the letter as it is.
QChar ComoCodigo(QChar original, QChar trocado) {
    return ansi::encode(QString(trocado)) == "?" && trocado != u'?' ? original : trocado;
}
QString TrocarCaixa(const QString& texto, bool maiuscula) {
    QString resultado = texto;
    for (QChar& c : resultado) c = ComoCodigo(c, maiuscula ? c.toUpper() : c.toLower());
    return resultado;
}

// 1-based positions as the system's Copy, Insert and Delete take them.
QString Copiar(const QString& texto, int posicao, int contagem) {
    if (contagem < 1 || posicao > texto.size()) return {};
    return texto.mid(std::max(posicao, 1) - 1, contagem);
}

bool EhSeparadorDePasta(QChar c) { return c == u'/' || c == u'\\' || c == u':'; }
int UltimoSeparador(const QString& texto) {
    for (int i = int(texto.size()) - 1; i >= 0; --i)
        if (EhSeparadorDePasta(texto[i])) return i;
    return -1;
}

int AnoDeDoisDigitos(int ano) {
    if (ano >= 100) return ano;
    // Within fifty years of today, as the system reads two-digit years.
    const int atual = QDate::currentDate().year();
    int completo = atual / 100 * 100 + ano;
    if (completo < atual - 50) completo += 100;
    if (completo > atual + 49) completo -= 100;
    return completo;
}

bool LerData(const QString& texto, QDate& data) {
    static const QRegularExpression formato(
        QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})(?:/(\d{1,4}))?\s*$)"));
    const QRegularExpressionMatch m = formato.match(texto);
    if (!m.hasMatch()) return false;
    const int ano = m.captured(3).isEmpty() ? QDate::currentDate().year()
                                            : AnoDeDoisDigitos(m.captured(3).toInt());
    data = QDate(ano, m.captured(2).toInt(), m.captured(1).toInt());
    return data.isValid();
}

bool LerHora(const QString& texto, QTime& hora) {
    static const QRegularExpression formato(
        QStringLiteral(R"(^\s*(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*$)"));
    const QRegularExpressionMatch m = formato.match(texto);
    if (!m.hasMatch()) return false;
    hora = QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return hora.isValid();
}

QDate DataEstrita(const QString& texto) {
    QDate data;
    if (!LerData(texto, data)) throw std::runtime_error("not a date");
    return data;
}

QString PastaDoSistemaComoTexto(const QString& pasta) { return Citar(pasta); }

}  // namespace

// Boxes

QString FuncaoMsgBox(const QStringList& a) {
    const int tipo = Inteiro(a, 2);
    if (tipo < 1 || tipo > 6) return {};
    const TRespostaDaMensagem resposta =
        ExibirMensagem(a.value(0), a.value(1), TTipoDeMensagem(tipo + 3));
    return Flag(resposta == TRespostaDaMensagem::Ok || resposta == TRespostaDaMensagem::Sim);
}

QString FuncaoInputBox(const QStringList& a) {
    QString valor = a.value(2);
    bool ok = false;
    SolicitarValor(a.value(0), a.value(1), valor, ok);
    return Citar(ok ? valor : a.value(2));
}

// Text

QString FuncaoStrUpper(const QStringList& a) { return Citar(TrocarCaixa(a.value(0), true)); }
QString FuncaoStrLower(const QStringList& a) { return Citar(TrocarCaixa(a.value(0), false)); }
QString FuncaoStrLen(const QStringList& a) { return Numero(a.value(0).size()); }

QString FuncaoStrTrimL(const QStringList& a) { return Citar(AparaEsquerda(a.value(0))); }
QString FuncaoStrTrimR(const QStringList& a) { return Citar(AparaDireita(a.value(0))); }
QString FuncaoStrTrim(const QStringList& a) {
    return Citar(AparaDireita(AparaEsquerda(a.value(0))));
}

QString FuncaoAsc(const QStringList& a) {
    const QString& t = a.value(0);
    if (t.isEmpty()) return Numero(0);
    return Numero(uchar(ansi::encode(t.left(1)).at(0)));
}
QString FuncaoChr(const QStringList& a) {
    return Citar(ansi::decode(QByteArray(1, char(Inteiro(a, 0) & 0xFF))));
}

QString FuncaoStrPos(const QStringList& a) {
    const QString parte = a.value(0);
    return Numero(parte.isEmpty() ? 0 : a.value(1).indexOf(parte) + 1);
}
QString FuncaoStrOfChar(const QStringList& a) {
    const QString& c = a.value(0);
    if (c.isEmpty()) return Citar({});
    return Citar(RepetirCaractere(std::max(Inteiro(a, 1), 0), c[0]));
}
QString FuncaoStrLeft(const QStringList& a) {
    return Citar(ExtrairEsquerda(a.value(0), Inteiro(a, 1)));
}
QString FuncaoStrRight(const QStringList& a) {
    return Citar(ExtrairDireita(a.value(0), Inteiro(a, 1)));
}
QString FuncaoStrMid(const QStringList& a) {
    return Citar(Copiar(a.value(0), Inteiro(a, 1), Inteiro(a, 2)));
}
QString FuncaoStrIns(const QStringList& a) {
    const QString& texto = a.value(1);
    const int posicao = std::clamp(Inteiro(a, 2), 1, int(texto.size()) + 1);
    return Citar(QString(texto).insert(posicao - 1, a.value(0)));
}
QString FuncaoStrDel(const QStringList& a) {
    QString texto = a.value(0);
    const int posicao = Inteiro(a, 1), contagem = Inteiro(a, 2);
    if (posicao >= 1 && posicao <= texto.size() && contagem > 0)
        texto.remove(posicao - 1, contagem);
    return Citar(texto);
}
QString FuncaoStrReplace(const QStringList& a) {
    bool inteiro = false;
    const int modo = a.value(3).trimmed().toInt(&inteiro);
    if (!inteiro) throw std::runtime_error("replace mode is no integer");
    QString texto = a.value(0);
    if (!a.value(1).isEmpty())
        texto.replace(a.value(1), a.value(2), modo == 1 ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return Citar(texto);
}

// Numbers

// The decimals come from the script as a number, never as format text, so
// no script can put its own conversions into the format.
QString FuncaoStrFormatNum(const QStringList& a) {
    constexpr int MaximoDeDecimais = 18;
    const double numero = rtl::textToNumber(a.value(0), nullptr);
    const int decimais = std::clamp(Inteiro(a, 1), 0, MaximoDeDecimais);
    return Citar(QString::number(numero, 'f', decimais));
}
QString FuncaoRandom(const QStringList& a) { return Numero(rtl::random(Inteiro(a, 0))); }
QString FuncaoPow(const QStringList& a) {
    const double valor = std::pow(RealEstrito(a.value(0)), Inteiro(a, 1));
    if (!std::isfinite(valor)) throw std::runtime_error("power out of range");
    return rtl::numberText(valor);
}
QString FuncaoMax(const QStringList& a) {
    return rtl::numberText(std::max(RealEstrito(a.value(0)), RealEstrito(a.value(1))));
}
QString FuncaoMin(const QStringList& a) {
    return rtl::numberText(std::min(RealEstrito(a.value(0)), RealEstrito(a.value(1))));
}

// Pages, program and machine

QString FuncaoUserName(const QStringList&) { return Citar(ObterNomeDoUsuario().toLower()); }
QString FuncaoCDROM(const QStringList&) { return Citar(ObterUnidadeDeCD()); }
QString FuncaoPage(const QStringList&) { return Numero(Modelo.Vista.PaginaAtual + 1); }
QString FuncaoTotalPage(const QStringList&) {
    return Numero(Modelo.Documento.ListaDePaginas.size());
}
QString FuncaoPageWidth(const QStringList&) {
    return Numero(Modelo.Documento.PropriedadesDoProjeto.Largura);
}
QString FuncaoPageHeight(const QStringList&) {
    return Numero(Modelo.Documento.PropriedadesDoProjeto.Altura);
}
QString FuncaoWindowsDir(const QStringList&) { return PastaDoSistemaComoTexto(PastaDoWindows); }
QString FuncaoSystemDir(const QStringList&) { return PastaDoSistemaComoTexto(PastaDoSistema); }
QString FuncaoMyDocsDir(const QStringList&) { return PastaDoSistemaComoTexto(PastaDeDocumentos); }
QString FuncaoProgFilesDir(const QStringList&) { return PastaDoSistemaComoTexto(PastaDeProgramas); }
QString FuncaoProjectDir(const QStringList&) { return Citar(ObterPastaDoProjeto()); }
QString FuncaoDataDir(const QStringList&) {
    return Citar(Modelo.Documento.PropriedadesDoProjeto.PastaDeDados);
}
QString FuncaoGetDir(const QStringList&) {
    return Citar(paths::withTrailingSeparator(QDir::currentPath()));
}
QString FuncaoLastKey(const QStringList&) {
    return Numero(Modelo.Documento.PropriedadesDoProjeto.UltimaTecla);
}
QString FuncaoKeyPress(const QStringList&) {
    return Numero(Modelo.Documento.PropriedadesDoProjeto.TeclaPendente);
}
QString FuncaoIsConnected(const QStringList&) { return Flag(VerificarConexaoComInternet()); }

// Dates

QString TextoDaDataCurta(const QDate& data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }
QString TextoDaDataLonga(const QDate& data) {
    return QLocale(QLocale::Spanish, QLocale::Spain)
        .toString(data, QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"));
}
QString TextoDaHora(const QTime& hora) { return hora.toString(QStringLiteral("HH:mm:ss")); }

bool LerDataEHora(const QString& texto, QDateTime& resultado) {
    QDate data;
    QTime hora(0, 0);
    const QString aparado = texto.trimmed();
    if (LerHora(aparado, hora)) {
        resultado = QDateTime(QDate(1899, 12, 30), hora);
        return true;
    }
    const qsizetype branco = aparado.indexOf(u' ');
    if (branco < 0 ? !LerData(aparado, data)
                   : !LerData(aparado.left(branco), data) || !LerHora(aparado.mid(branco), hora))
        return false;
    resultado = QDateTime(data, hora);
    return true;
}

QString FuncaoTime(const QStringList&) { return Citar(TextoDaHora(QTime::currentTime())); }
QString FuncaoYear(const QStringList&) { return Numero(QDate::currentDate().year()); }
QString FuncaoMonth(const QStringList&) { return Numero(QDate::currentDate().month()); }
QString FuncaoDay(const QStringList&) { return Numero(QDate::currentDate().day()); }
QString FuncaoDate(const QStringList& a) {
    const QDate hoje = QDate::currentDate();
    const int formato = Inteiro(a, 0);
    if (formato < 2) return Citar(TextoDaDataCurta(hoje));
    if (formato == 2) return Citar(TextoDaDataLonga(hoje));
    return Citar(hoje.toString(QStringLiteral("yyyyMMdd")));
}
QString FuncaoDayOfWeek(const QStringList& a) {
    // Qt counts from Monday as 1; the system from Sunday.
    return Numero(DataEstrita(a.value(0)).dayOfWeek() % 7 + 1);
}
QString FuncaoCheckDate(const QStringList& a) {
    QDateTime lida;
    return Flag(LerDataEHora(a.value(0), lida));
}
QString FuncaoDateAdd(const QStringList& a) {
    return Citar(TextoDaDataCurta(DataEstrita(a.value(0)).addDays(Inteiro(a, 1))));
}

// Files and folders

QString FuncaoFileExists(const QStringList& a) {
    return Flag(QFileInfo(ResolverArquivoDoScript(a.value(0))).isFile());
}
QString FuncaoFileDelete(const QStringList& a) {
    const QString arquivo = ResolverArquivoDoScript(a.value(0));
    return Flag(QFileInfo(arquivo).isFile() && QFile::remove(arquivo));
}
QString FuncaoExtractFileDrive(const QStringList& a) {
    const QString& t = a.value(0);
    if (t.size() >= 2 && t[1] == u':') return Citar(t.left(2));
    return Citar({});
}
QString FuncaoExtractFileName(const QStringList& a) {
    const QString& t = a.value(0);
    return Citar(t.mid(UltimoSeparador(t) + 1));
}
QString FuncaoExtractFileExt(const QStringList& a) {
    const QString& t = a.value(0);
    const qsizetype ponto = t.lastIndexOf(u'.');
    return Citar(ponto > UltimoSeparador(t) ? t.mid(ponto) : QString());
}
QString FuncaoExtractFilePath(const QStringList& a) {
    const QString& t = a.value(0);
    return Citar(t.left(UltimoSeparador(t) + 1));
}
QString FuncaoExtractFileURL(const QStringList& a) { return Citar(ExtrairNomeDaUrl(a.value(0))); }
QString FuncaoSetDir(const QStringList& a) {
    return Flag(QDir::setCurrent(ResolverArquivoDoScript(a.value(0))));
}
QString FuncaoCreateDir(const QStringList& a) {
    const QString pasta = ResolverArquivoDoScript(a.value(0));
    return Flag(!pasta.isEmpty() && QDir().mkpath(pasta) && QFileInfo(pasta).isDir());
}
QString FuncaoDiskSerialID(const QStringList& a) {
    return Citar(ObterNumeroDeSerieDoVolume(a.value(0)));
}
QString FuncaoDiskName(const QStringList& a) { return Citar(ObterRotuloDoVolume(a.value(0))); }
QString FuncaoFileCopy(const QStringList& a) {
    return Flag(
        CopiarArquivo(ResolverArquivoDoScript(a.value(0)), ResolverArquivoDoScript(a.value(1))));
}
QString FuncaoFileRename(const QStringList& a) {
    return Flag(
        QFile::rename(ResolverArquivoDoScript(a.value(0)), ResolverArquivoDoScript(a.value(1))));
}
