#include "core/mObjstore.h"

#include "core/mObjcampos.h"
#include "support/fGraphlib.h"
#include "support/fIOlib.h"
#include "support/fStrlib.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

TLigacoesDoArmazem LigacoesDoArmazem;

void ResolverPastasDoSistema() {
    QString erro;
    if (!InicializarPastasDoSistema(&erro)) throw std::runtime_error(erro.toStdString());
}

namespace {

// The visible field of each drawn kind (-1 where the kind has none that
// this store reads), by TTipoDeObjeto.
constexpr std::array<int, QuantidadeDeTipos> CampoVisivelDoTipo = {
    -1,  // slide
    16,  // texto
    -1,  // memo
    -1,  // rtf
    -1,  // edit
    14,  // shape
    20,  // image
    -1,  // video
    14,  // link
    -1,  // flash
    13,  // label
    -1,  // pan
    -1,  // list
    -1,  // prog
    -1,  // browser
    19,  // button
    -1,  // gif
    -1,  // viewer
};

bool SemConteudo(const QString& texto) { return RemoverEspacosDosLados(texto).isEmpty(); }

bool TerminaComSeparador(const QString& caminho) {
    return caminho.endsWith(u'/') || caminho.endsWith(u'\\');
}

// A stored path carries its own separator after the macro.
QString SemSeparadorFinal(const QString& pasta) {
    return TerminaComSeparador(pasta) ? pasta.chopped(1) : pasta;
}

void SubstituirMacrosDePastas(QString& texto) {
    const std::pair<const char*, QString> macros[] = {
        {"@projectdir@", ObterPastaDoProjeto()}, {"@windowsdir@", PastaDoWindows},
        {"@systemdir@", PastaDoSistema},         {"@mydocsdir@", PastaDeDocumentos},
        {"@progfilesdir@", PastaDeProgramas},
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
    return Modelo.Documento.PropriedadesDoProjeto.EstiloDaJanela == 4 ? (tela - pagina) / 2 : 0;
}

}  // namespace

int TCamposDoObjeto::Inteiro(int indice) const { return ConverterTextoEmInteiro(Campo(indice)); }

QColor TCamposDoObjeto::Cor(int indice) const { return QColor(RgbDaCor(CorDaPlataforma(indice))); }

uint32_t TCamposDoObjeto::CorDaPlataforma(int indice) const {
    return ConverterTextoEmCor(Campo(indice));
}

bool TCamposDoObjeto::Ligado(int indice) const { return VerificarCampoLigado(Campo(indice)); }

void TCamposDoObjeto::Definir(int indice, const QString& valor) {
    if (indice < 0) return;
    while (campos_.size() <= indice) campos_.append(QString());
    campos_[indice] = valor;
}

QString ChaveDoObjeto(int pagina, const QString& nome) {
    return PreencherAEsquerda(QString::number(pagina), 5, u'0') + u':' + nome;
}

namespace {

int LinhaNaPagina(int pagina, const QString& nome) {
    return int(Modelo.Documento.ListaDePropriedades.LinhaDaChave(ChaveDoObjeto(pagina, nome)));
}

}  // namespace

std::optional<TCamposDoObjeto> LerObjeto(int pagina, const QString& nome) {
    const int linha = LinhaNaPagina(pagina, nome);
    if (linha < 0) return std::nullopt;
    const QString& texto = Modelo.Documento.ListaDePropriedades[linha];
    QStringList campos;
    SepararTexto(texto.mid(texto.indexOf(u'=') + 1), QStringLiteral("|"), campos);
    return TCamposDoObjeto(std::move(campos));
}

std::optional<QString> LerCampoDoObjeto(int pagina, const QString& nome, int indice) {
    const int linha = LinhaNaPagina(pagina, nome);
    if (linha < 0) return std::nullopt;
    return CampoDaLinha(Modelo.Documento.ListaDePropriedades[linha], indice).toString();
}

bool GravarObjeto(int pagina, const QString& nome, const TCamposDoObjeto& campos) {
    const int linha = LinhaNaPagina(pagina, nome);
    if (linha < 0) return false;
    QStringList lista = campos.Lista();
    QString texto;
    JuntarLista(&lista, QStringLiteral("|"), texto);
    Modelo.Documento.ListaDePropriedades.replace(linha, ChaveDoObjeto(pagina, nome) + u'=' + texto);
    return true;
}

int CampoVisivel(const QString& nome, const TCamposDoObjeto& campos) {
    const int tipo = ObterTipoDoObjeto(nome);
    if (tipo < 0 || CampoVisivelDoTipo[tipo] < 0) return 0;
    return campos.Inteiro(CampoVisivelDoTipo[tipo]);
}

int LocalizarLinhaDoObjeto(const QString& nome) {
    return LinhaNaPagina(Modelo.Vista.PaginaAtual, nome);
}

bool LerCamposDoObjeto(const QString& nome) {
    const std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    Modelo.Vista.CamposDoObjetoAtual = campos ? campos->Lista() : QStringList();
    return campos.has_value();
}

bool GravarCamposDoObjeto(const QString& nome) {
    return GravarObjeto(Modelo.Vista.PaginaAtual, nome, CamposDoObjetoAtual());
}

TCamposDoObjeto CamposDoObjetoAtual() { return TCamposDoObjeto(Modelo.Vista.CamposDoObjetoAtual); }

QString CampoDoObjeto(int indice) { return Modelo.Vista.CamposDoObjetoAtual.value(indice); }

void DefinirCampoDoObjeto(int indice, const QString& valor) {
    TCamposDoObjeto campos = CamposDoObjetoAtual();
    campos.Definir(indice, valor);
    Modelo.Vista.CamposDoObjetoAtual = campos.Lista();
}

bool VerificarObjetoNaPagina(int pagina, const QString& nome) {
    QStringList nomes;
    SepararTexto(Modelo.Documento.ListaDePaginas.value(pagina), QStringLiteral(";"), nomes);
    return nomes.contains(nome, Qt::CaseInsensitive);
}

int ObterTipoDoObjeto(const QString& nome) {
    // The kinds' names are lower-case ASCII, which no half of a surrogate
    // pair can match: folding the name once, character by character as a
    // comparison that ignores case does, lets each kind be a plain search.
    QVarLengthArray<char16_t, 32> dobrado(nome.size());
    std::transform(nome.begin(), nome.end(), dobrado.begin(), [](QChar c) {
        return c.isSurrogate() ? c.unicode() : QChar::toCaseFolded(c.unicode());
    });
    const auto contem = [&](std::string_view tipo) {
        return std::search(dobrado.begin(), dobrado.end(), tipo.begin(), tipo.end(),
                           [](char16_t c, char letra) { return c == char16_t(letra); }) !=
               dobrado.end();
    };
    // Of two kinds' names the later kind's wins.
    for (int i = QuantidadeDeTipos - 1; i >= 0; --i)
        if (contem(NomesDosTiposDeObjeto[i])) return i;
    return -1;
}

bool VerificarNomeDeObjeto(const QString& nome) { return ObterTipoDoObjeto(nome) >= 0; }

bool VerificarObjetoComTamanho(const QString& nome) {
    const int tipo = ObterTipoDoObjeto(nome);
    if (tipo < 0) return false;
    const auto campos = CamposDoTipo(tipo);
    return std::any_of(campos.begin(), campos.end(), [](const TCampoDoTipo& campo) {
        return campo.Papel == TPapelDoCampo::Largura;
    });
}

int VerificarObjetoVisivel(const QString& nome) {
    const int tipo = ObterTipoDoObjeto(nome);
    if (tipo < 0 || CampoVisivelDoTipo[tipo] < 0) return 0;
    LerCamposDoObjeto(nome);
    return CampoVisivel(nome, CamposDoObjetoAtual());
}

int AjustarEsquerdaNaTela(int esquerda) {
    return esquerda +
           AjusteNaTela(Modelo.Vista.LarguraDaTela, Modelo.Documento.PropriedadesDoProjeto.Largura);
}

int AjustarTopoNaTela(int topo) {
    return topo +
           AjusteNaTela(Modelo.Vista.AlturaDaTela, Modelo.Documento.PropriedadesDoProjeto.Altura);
}

QString ObterPastaDoProjeto() {
    const QString& pasta = Modelo.Documento.PropriedadesDoProjeto.PastaDoProjeto;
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
    const TTabelaDePropriedades& tabela = Modelo.Catalogo.TabelasDePropriedades[tipo];
    if (indiceDoCampo < 0 || indiceDoCampo >= tabela.size()) return false;
    static_cast<TEstrutPropObj&>(Modelo.Catalogo.DescritorAtual) = tabela[indiceDoCampo];
    return true;
}

void CarregarPropriedadesDoObjeto(const QString& nome) {
    const int tipo = ObterTipoDoObjeto(nome);
    if (tipo < 0) return;
    LerCamposDoObjeto(nome);
    TTabelaDePropriedades& tabela = Modelo.Catalogo.TabelasDePropriedades[tipo];
    const qsizetype linhas = std::min(tabela.size(), Modelo.Vista.CamposDoObjetoAtual.size());
    for (qsizetype i = 0; i < linhas; ++i) tabela[i].Valor = Modelo.Vista.CamposDoObjetoAtual[i];
}

int InteiroDoCampo(int campo) { return CamposDoObjetoAtual().Inteiro(campo); }

QColor CorDoCampo(int campo) { return CamposDoObjetoAtual().Cor(campo); }

bool VerificarCampoLigado(const QString& campo) {
    return QString::compare(campo, QLatin1String("0")) > 0;
}
