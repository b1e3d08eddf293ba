#include "core/mObjstore.h"

#include "support/fStrlib.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <algorithm>
#include <array>
#include <utility>

TLigacoesDoArmazem LigacoesDoArmazem;

namespace {

// Kinds whose fields 3 and 4 are width and height, and the visible field of
// the drawn kinds (-1 where this store has none), by TTipoDeObjeto.
struct TPerfilDoTipo {
    bool ComTamanho;
    int CampoVisivel;
};
constexpr std::array<TPerfilDoTipo, QuantidadeDeTipos> PerfisDosTipos = {{
    {false, -1},  // slide
    {false, 16},  // texto
    {true, -1},   // memo
    {true, -1},   // rtf
    {true, -1},   // edit
    {true, 14},   // shape
    {true, 20},   // image
    {true, -1},   // video
    {true, 14},   // link
    {true, -1},   // flash
    {false, 13},  // label
    {true, -1},   // pan
    {true, -1},   // list
    {false, -1},  // prog
    {true, -1},   // browser
    {true, 19},   // button
    {true, -1},   // gif
    {true, -1},   // viewer
}};

bool SemConteudo(const QString& texto) { return RemoverEspacosDosLados(texto).isEmpty(); }

bool TerminaComSeparador(const QString& caminho) {
    return caminho.endsWith(u'/') || caminho.endsWith(u'\\');
}

// A stored path carries its own separator after the macro.
QString SemSeparadorFinal(const QString& pasta) {
    return TerminaComSeparador(pasta) ? pasta.chopped(1) : pasta;
}

void SubstituirMacrosDePastas(QString& texto) {
    const TPastasDoSistema pastas = LigacoesDoArmazem.PastasDoSistema
                                        ? LigacoesDoArmazem.PastasDoSistema()
                                        : TPastasDoSistema{};
    const std::pair<const char*, QString> macros[] = {
        {"@projectdir@", ObterPastaDoProjeto()},     {"@windowsdir@", pastas.PastaDoWindows},
        {"@systemdir@", pastas.PastaDoSistema},      {"@mydocsdir@", pastas.PastaDeDocumentos},
        {"@progfilesdir@", pastas.PastaDeProgramas},
    };
    for (const auto& [macro, pasta] : macros)
        texto.replace(QLatin1String(macro), SemSeparadorFinal(pasta), Qt::CaseInsensitive);
}

// Scanning resumes after each inserted value, so a value holding a
// reference (even to its own variable) is inserted as it stands.
void SubstituirVariaveis(QString& texto) {
    qsizetype inicio = 0;
    for (;;) {
        const qsizetype abertura = texto.indexOf(QLatin1String(":["), inicio);
        if (abertura < 0) return;
        const qsizetype fechamento = texto.indexOf(u']', abertura + 2);
        if (fechamento < 0) return;
        const QString nome = texto.mid(abertura + 2, fechamento - abertura - 2);
        const QString valor = LigacoesDoArmazem.ValorDaVariavel(nome);
        texto.replace(abertura, fechamento - abertura + 1, valor);
        inicio = abertura + valor.size();
    }
}

int AjusteNaTela(int tela, int pagina) {
    return Modelo.PropriedadesDoProjeto.EstiloDaJanela == 4 ? (tela - pagina) / 2 : 0;
}

}  // namespace

QString ChaveDoObjeto(int pagina, const QString& nome) {
    return PreencherAEsquerda(QString::number(pagina), 5, u'0') + u':' + nome;
}

int LocalizarLinhaDoObjeto(const QString& nome) {
    const QString inicio = ChaveDoObjeto(Modelo.PaginaAtual, nome) + u'=';
    const QStringList& linhas = Modelo.ListaDePropriedades;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith(inicio, Qt::CaseInsensitive)) return int(i);
    return -1;
}

bool LerCamposDoObjeto(const QString& nome) {
    const int linha = LocalizarLinhaDoObjeto(nome);
    if (linha < 0) {
        Modelo.CamposDoObjetoAtual.clear();
        return false;
    }
    const QString& texto = Modelo.ListaDePropriedades[linha];
    SepararTexto(texto.mid(texto.indexOf(u'=') + 1), QStringLiteral("|"),
                 Modelo.CamposDoObjetoAtual);
    return true;
}

bool GravarCamposDoObjeto(const QString& nome) {
    const int linha = LocalizarLinhaDoObjeto(nome);
    if (linha < 0) return false;
    QString campos;
    JuntarLista(&Modelo.CamposDoObjetoAtual, QStringLiteral("|"), campos);
    Modelo.ListaDePropriedades[linha] = ChaveDoObjeto(Modelo.PaginaAtual, nome) + u'=' + campos;
    return true;
}

QString CampoDoObjeto(int indice) { return Modelo.CamposDoObjetoAtual.value(indice); }

void DefinirCampoDoObjeto(int indice, const QString& valor) {
    if (indice < 0) return;
    QStringList& campos = Modelo.CamposDoObjetoAtual;
    while (campos.size() <= indice) campos.append(QString());
    campos[indice] = valor;
}

bool VerificarObjetoNaPagina(int pagina, const QString& nome) {
    QStringList nomes;
    SepararTexto(Modelo.ListaDePaginas.value(pagina), QStringLiteral(";"), nomes);
    return nomes.contains(nome, Qt::CaseInsensitive);
}

int ObterTipoDoObjeto(const QString& nome) {
    int tipo = -1;
    for (int i = 0; i < QuantidadeDeTipos; ++i)
        if (nome.contains(QLatin1String(NomesDosTiposDeObjeto[i]), Qt::CaseInsensitive)) tipo = i;
    return tipo;
}

bool VerificarNomeDeObjeto(const QString& nome) { return ObterTipoDoObjeto(nome) >= 0; }

bool VerificarObjetoComTamanho(const QString& nome) {
    const int tipo = ObterTipoDoObjeto(nome);
    return tipo >= 0 && PerfisDosTipos[tipo].ComTamanho;
}

int VerificarObjetoVisivel(const QString& nome) {
    const int tipo = ObterTipoDoObjeto(nome);
    if (tipo < 0 || PerfisDosTipos[tipo].CampoVisivel < 0) return 0;
    LerCamposDoObjeto(nome);
    return ConverterTextoEmInteiro(CampoDoObjeto(PerfisDosTipos[tipo].CampoVisivel));
}

int AjustarEsquerdaNaTela(int esquerda) {
    return esquerda + AjusteNaTela(Modelo.LarguraDaTela, Modelo.PropriedadesDoProjeto.Largura);
}

int AjustarTopoNaTela(int topo) {
    return topo + AjusteNaTela(Modelo.AlturaDaTela, Modelo.PropriedadesDoProjeto.Altura);
}

QString ObterPastaDoProjeto() {
    const QString& pasta = Modelo.PropriedadesDoProjeto.PastaDoProjeto;
    const qsizetype separador = std::max(pasta.lastIndexOf(u'/'), pasta.lastIndexOf(u'\\'));
    const QString parteDaPasta = pasta.left(separador + 1);
    if (!SemConteudo(parteDaPasta)) return parteDaPasta;
    return QCoreApplication::applicationDirPath() + u'/';
}

void ExpandirMacros(QString& texto, bool comPastas) {
    if (SemConteudo(texto)) return;
    if (comPastas) SubstituirMacrosDePastas(texto);
    if (LigacoesDoArmazem.ValorDaVariavel) SubstituirVariaveis(texto);
}

bool ObterDescritorDePropriedade(const QString& nome, int indiceDoCampo) {
    const int tipo = ObterTipoDoObjeto(nome);
    if (tipo < 0) return false;
    const TTabelaDePropriedades& tabela = Modelo.TabelasDePropriedades[tipo];
    if (indiceDoCampo < 0 || indiceDoCampo >= tabela.size()) return false;
    static_cast<TEstrutPropObj&>(Modelo.DescritorAtual) = tabela[indiceDoCampo];
    return true;
}

void CarregarPropriedadesDoObjeto(const QString& nome) {
    const int tipo = ObterTipoDoObjeto(nome);
    if (tipo < 0) return;
    LerCamposDoObjeto(nome);
    TTabelaDePropriedades& tabela = Modelo.TabelasDePropriedades[tipo];
    const qsizetype linhas = std::min(tabela.size(), Modelo.CamposDoObjetoAtual.size());
    for (qsizetype i = 0; i < linhas; ++i) tabela[i].Valor = Modelo.CamposDoObjetoAtual[i];
}
