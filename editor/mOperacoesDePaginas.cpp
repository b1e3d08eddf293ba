#include "editor/mOperacoesDePaginas.h"

#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/presentation/mObjativo.h"
#include "editor/dialogs/mDialogos.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/pump.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QDir>
#include <QHash>
#include <QSize>
#include <algorithm>
#include <optional>

namespace editor {

namespace {

constexpr int DigitosDaPagina = 5;
constexpr int DeslocamentoDaCopiaPx = 10;

// The files an object owns: a copy that is not linked gets its own.
struct TCampoProprio {
    TTipoDeObjeto Tipo;
    int Campo;
    const char* Sufixo;
    const char* Extensao;
};
constexpr TCampoProprio CamposProprios[] = {
    {TipoSlide, 24, "_scr", ".vxs"},  {TipoSlide, 25, "_scr", ".vxs"},
    {TipoTexto, 17, "_scr", ".vxs"},  {TipoTexto, 18, "_scr", ".vxs"},
    {TipoTexto, 19, "_scr", ".vxs"},  {TipoMemo, 0, "_mem", ".txt"},
    {TipoRtf, 0, "_rtf", ".rtf"},     {TipoImage, 21, "_scr", ".vxs"},
    {TipoImage, 22, "_scr", ".vxs"},  {TipoImage, 23, "_scr", ".vxs"},
    {TipoLink, 15, "_scr", ".vxs"},   {TipoLink, 16, "_scr", ".vxs"},
    {TipoLink, 17, "_scr", ".vxs"},   {TipoProg, 4, "_scr", ".vxs"},
    {TipoList, 0, "_dat", ".txt"},    {TipoList, 14, "_scr", ".vxs"},
    {TipoButton, 20, "_scr", ".vxs"}, {TipoButton, 21, "_scr", ".vxs"},
    {TipoButton, 22, "_scr", ".vxs"},
};

// The files an object names, which travel with its page to another
// project: pictures, media, sounds, texts and actions.
struct TCampoReferenciado {
    TTipoDeObjeto Tipo;
    int Campo;
};
constexpr TCampoReferenciado CamposReferenciados[] = {
    {TipoSlide, 3},   {TipoSlide, 18},  {TipoSlide, 20}, {TipoSlide, 22}, {TipoSlide, 24},
    {TipoSlide, 25},  {TipoTexto, 17},  {TipoTexto, 18}, {TipoTexto, 19}, {TipoMemo, 0},
    {TipoRtf, 0},     {TipoVideo, 0},   {TipoFlash, 0},  {TipoPan, 0},    {TipoList, 0},
    {TipoBrowser, 0}, {TipoGif, 0},     {TipoViewer, 0}, {TipoImage, 0},  {TipoImage, 18},
    {TipoImage, 21},  {TipoImage, 22},  {TipoImage, 23}, {TipoLink, 15},  {TipoLink, 16},
    {TipoLink, 17},   {TipoList, 14},   {TipoProg, 4},   {TipoButton, 0}, {TipoButton, 20},
    {TipoButton, 21}, {TipoButton, 22},
};

const QString TituloDoErro = QStringLiteral("Error");

QStringList& Paginas() { return Modelo.Documento.ListaDePaginas; }
TTabelaDeObjetos& Linhas() { return Modelo.Documento.ListaDePropriedades; }

void Erro(const QString& texto) { ExibirMensagem(TituloDoErro, texto, TTipoDeMensagem::Erro); }

void RegistrarSePedido(TEstadoDoEditor& estado, TSnapshot snapshot) {
    if (snapshot == TSnapshot::Guardar) RegistrarAlteracao(estado);
}

QString PalavraDoTipo(int tipo) { return QLatin1String(NomesDosTiposDeObjeto[tipo]); }

// A property line's parts: "ppppp:name=fields".
int PaginaDaLinha(const QString& linha) {
    bool numero = false;
    const int pagina = linha.left(DigitosDaPagina).toInt(&numero);
    return numero ? pagina : -1;
}
QString SemPagina(const QString& linha) { return linha.mid(DigitosDaPagina + 1); }
QString NaPagina(int pagina, const QString& semPagina) {
    return ChaveDoObjeto(pagina, QString()) + semPagina;
}
QString NomeDaLinha(const QString& linha) {
    const qsizetype igual = linha.indexOf(u'=');
    return linha.mid(DigitosDaPagina + 1, igual - DigitosDaPagina - 1);
}
TCamposDoObjeto CamposDaLinha(const QString& linha) {
    QStringList campos;
    SepararTexto(linha.mid(linha.indexOf(u'=') + 1), QStringLiteral("|"), campos);
    return campos;
}
QString TextoDosCampos(const TCamposDoObjeto& campos) {
    QString texto;
    JuntarLista(&campos.Lista(), QStringLiteral("|"), texto);
    return texto;
}

QStringList LinhasDaPagina(int pagina) {
    QStringList daPagina;
    for (const QString& linha : Linhas())
        if (PaginaDaLinha(linha) == pagina) daPagina.append(linha);
    return daPagina;
}

QStringList NomesDaPagina(int pagina) {
    return Paginas().value(pagina).split(u';', Qt::SkipEmptyParts);
}

bool PaginaTemTipo(int pagina, int tipo) {
    for (const QString& nome : NomesDaPagina(pagina))
        if (ObterTipoDoObjeto(nome) == tipo) return true;
    return false;
}

// A page holds one video and one browser at most.
bool CabeNaPagina(int pagina, int tipo) {
    return (tipo != TipoVideo && tipo != TipoBrowser) || !PaginaTemTipo(pagina, tipo);
}

void Avancar(const TAvancoDePagina& avanco) {
    if (avanco) avanco();
}

struct TOriginal {
    QString Nome;
    int Tipo;
    TCamposDoObjeto Campos;
};

// The selected objects of the current page with their fields, the page
// itself left out.
QList<TOriginal> ObjetosSelecionados(const TEstadoDoEditor& estado) {
    QList<TOriginal> originais;
    for (const QString& nome : estado.ListaDeObjetosSelecionados) {
        const int tipo = ObterTipoDoObjeto(nome);
        std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
        if (tipo > TipoSlide && campos) originais.append({nome, tipo, std::move(*campos)});
    }
    return originais;
}

// A copy of the object on the current page, under the lowest free name.
void CriarCopia(const TOriginal& original, TCamposDoObjeto campos, TVinculo vinculo) {
    if (vinculo == TVinculo::Proprio) DuplicarArquivosDoObjeto(original.Nome, campos);
    (void)CriarNovoObjeto(PalavraDoTipo(original.Tipo), TextoDosCampos(campos));
}

// The page's lines become the given ones (without their page number), in
// the place where its own lines stood.
void SubstituirLinhasDaPagina(int pagina, const QStringList& novas) {
    const TTabelaDeObjetos& linhas = Linhas();
    qsizetype posicao = -1;
    for (qsizetype i = 0; posicao < 0 && i < linhas.size(); ++i)
        if (PaginaDaLinha(linhas[i]) == pagina) posicao = i;
    // A page without lines (a damaged file) gets them before the next page's.
    for (qsizetype i = 0; posicao < 0 && i < linhas.size(); ++i)
        if (PaginaDaLinha(linhas[i]) > pagina) posicao = i;
    if (posicao < 0) posicao = linhas.size();
    QStringList substituidas;
    substituidas.reserve(linhas.size() + novas.size());
    for (qsizetype i = 0; i <= linhas.size(); ++i) {
        if (i == posicao)
            for (const QString& nova : novas) substituidas.append(NaPagina(pagina, nova));
        if (i < linhas.size() && PaginaDaLinha(linhas[i]) != pagina) substituidas.append(linhas[i]);
    }
    Linhas() = std::move(substituidas);
}

void DuplicarArquivosDaPagina(int pagina) {
    for (const QString& nome : NomesDaPagina(pagina)) {
        std::optional<TCamposDoObjeto> campos = LerObjeto(pagina, nome);
        if (!campos) continue;
        DuplicarArquivosDoObjeto(nome, *campos);
        (void)GravarObjeto(pagina, nome, *campos);
    }
}

void RemoverPagina(int pagina) {
    QStringList restantes;
    restantes.reserve(Linhas().size());
    for (const QString& linha : Linhas()) {
        const int daLinha = PaginaDaLinha(linha);
        if (daLinha == pagina) continue;
        restantes.append(daLinha > pagina ? NaPagina(daLinha - 1, SemPagina(linha)) : linha);
    }
    Linhas() = std::move(restantes);
    Paginas().removeAt(pagina);
}

bool FaixaValida(int primeira, int ultima) {
    return primeira >= 0 && primeira <= ultima && ultima < Paginas().size();
}

// The open project as it was, put back however the sending ends.
class TProjetoGuardado {
public:
    TProjetoGuardado()
        : documento_(Modelo.Documento), vista_(Modelo.Vista), catalogo_(Modelo.Catalogo) {}
    ~TProjetoGuardado() {
        Modelo.Documento = std::move(documento_);
        Modelo.Vista = std::move(vista_);
        Modelo.Catalogo = std::move(catalogo_);
    }
    TProjetoGuardado(const TProjetoGuardado&) = delete;
    TProjetoGuardado& operator=(const TProjetoGuardado&) = delete;

private:
    TDocumento documento_;
    TEstadoDaVista vista_;
    TCatalogo catalogo_;
};

// Copies the files the line's object names into the folder and points
// its fields at the copies.
void LevarArquivosDaLinha(QString& linha, const QString& pasta) {
    const QString nome = NomeDaLinha(linha);
    const int tipo = ObterTipoDoObjeto(nome);
    TCamposDoObjeto campos = CamposDaLinha(linha);
    for (const TCampoReferenciado& referencia : CamposReferenciados)
        if (referencia.Tipo == tipo)
            campos.Definir(referencia.Campo,
                           CopiarArquivoReferenciado(campos.Campo(referencia.Campo), pasta));
    linha = NaPagina(PaginaDaLinha(linha), nome + u'=' + TextoDosCampos(campos));
}

// The lines renumbered in their order so that the first page they hold
// becomes `primeira` and every change of page the next number.
void NumerarAPartirDe(QStringList& linhas, int primeira) {
    QHash<int, int> novas;
    for (QString& linha : linhas) {
        const int antiga = PaginaDaLinha(linha);
        if (!novas.contains(antiga)) novas.insert(antiga, primeira + int(novas.size()));
        linha = NaPagina(novas.value(antiga), SemPagina(linha));
    }
}

// Each page number once, every page of the project.
bool OrdemCompleta(const QList<int>& ordem) {
    QList<int> ordenada = ordem;
    std::sort(ordenada.begin(), ordenada.end());
    for (qsizetype i = 0; i < ordenada.size(); ++i)
        if (ordenada[i] != i) return false;
    return ordenada.size() == Paginas().size();
}

bool MesmaOrdem(const QList<int>& ordem) {
    for (qsizetype i = 0; i < ordem.size(); ++i)
        if (ordem[i] != i) return false;
    return true;
}

}  // namespace

void DuplicarArquivosDoObjeto(const QString& nome, TCamposDoObjeto& campos) {
    const int tipo = ObterTipoDoObjeto(nome);
    for (const TCampoProprio& proprio : CamposProprios) {
        if (proprio.Tipo != tipo || !ArquivoExiste(campos.Campo(proprio.Campo).trimmed())) continue;
        campos.Definir(proprio.Campo,
                       CopiarArquivoParaPastaDeDados(campos.Campo(proprio.Campo),
                                                     QLatin1String(proprio.Sufixo),
                                                     QLatin1String(proprio.Extensao)));
    }
}

QString DuplicarObjetosNaPagina(TEstadoDoEditor& estado, TSnapshot snapshot, TVinculo vinculo) {
    RegistrarSePedido(estado, snapshot);
    for (const TOriginal& original : ObjetosSelecionados(estado)) {
        if (original.Tipo == TipoVideo || original.Tipo == TipoBrowser) continue;
        TCamposDoObjeto campos = original.Campos;
        campos.Definir(1, QString::number(campos.Inteiro(1) + DeslocamentoDaCopiaPx));
        campos.Definir(2, QString::number(campos.Inteiro(2) + DeslocamentoDaCopiaPx));
        CriarCopia(original, std::move(campos), vinculo);
    }
    return NomeDaPagina;
}

QString DuplicarObjetoSel(TEstadoDoEditor& estado, TSnapshot snapshot, TVinculo vinculo,
                          int primeira, int ultima, const TAvancoDePagina& avanco) {
    const int atual = Modelo.Vista.PaginaAtual;
    if (Paginas().size() < 2) return DuplicarObjetosNaPagina(estado, snapshot, TVinculo::Proprio);
    if (primeira == atual && ultima == atual)
        return DuplicarObjetosNaPagina(estado, snapshot, vinculo);
    if (!FaixaValida(primeira, ultima)) return QString();
    RegistrarSePedido(estado, snapshot);
    platform::BusyCursor ampulheta;
    const QList<TOriginal> originais = ObjetosSelecionados(estado);
    for (int pagina = primeira; pagina <= ultima; ++pagina) {
        if (pagina != atual) {
            Modelo.Vista.PaginaAtual = pagina;
            for (const TOriginal& original : originais) {
                platform::processMessages();
                if (CabeNaPagina(pagina, original.Tipo))
                    CriarCopia(original, original.Campos, vinculo);
            }
            Modelo.Vista.PaginaAtual = atual;
        }
        Avancar(avanco);
    }
    return NomeDaPagina;
}

QString DuplicarObjetoSlide(TEstadoDoEditor& estado, TSnapshot snapshot, TVinculo vinculo,
                            int primeira, int ultima, const TAvancoDePagina& avanco) {
    if (Paginas().size() < 2 || !FaixaValida(primeira, ultima)) return QString();
    RegistrarSePedido(estado, snapshot);
    const int atual = Modelo.Vista.PaginaAtual;
    QStringList modelo = LinhasDaPagina(atual);
    for (QString& linha : modelo) linha = SemPagina(linha);
    const QString entrada = Paginas().value(atual);
    for (int pagina = ultima; pagina >= primeira; --pagina) {
        if (pagina != atual) {
            SubstituirLinhasDaPagina(pagina, modelo);
            Paginas()[pagina] = entrada;
            if (vinculo == TVinculo::Proprio) DuplicarArquivosDaPagina(pagina);
        }
        Avancar(avanco);
    }
    Modelo.Vista.PaginaAtual = atual;
    return NomeDaPagina;
}

bool ReordenarPaginas(TEstadoDoEditor& estado, const QList<int>& novaOrdem) {
    if (!OrdemCompleta(novaOrdem) || MesmaOrdem(novaOrdem)) return false;
    RegistrarAlteracao(estado);
    QHash<int, QStringList> linhasDaPagina;
    QStringList semPagina;
    for (const QString& linha : Linhas()) {
        const int pagina = PaginaDaLinha(linha);
        if (pagina >= 0 && pagina < Paginas().size())
            linhasDaPagina[pagina].append(SemPagina(linha));
        else
            semPagina.append(linha);
    }
    // A page's lines stay together and in their order: reading the file
    // again starts a page wherever the number changes.
    QStringList linhas;
    QStringList paginas;
    linhas.reserve(Linhas().size());
    for (int nova = 0; nova < novaOrdem.size(); ++nova) {
        const int antiga = novaOrdem[nova];
        for (const QString& linha : linhasDaPagina.value(antiga))
            linhas.append(NaPagina(nova, linha));
        paginas.append(Paginas()[antiga]);
    }
    Linhas() = linhas + semPagina;
    Paginas() = std::move(paginas);
    Modelo.Vista.PaginaAtual = std::max(0, int(novaOrdem.indexOf(Modelo.Vista.PaginaAtual)));
    return true;
}

QString RemoverObjSlide(TEstadoDoEditor& estado, TSnapshot snapshot, int primeira, int ultima,
                        const TAvancoDePagina& avanco) {
    if (!FaixaValida(primeira, ultima)) return QString();
    if (primeira == 0 && ultima == Paginas().size() - 1) {
        Erro(QStringLiteral("No es posible borrar todas las páginas del proyecto."));
        return QString();
    }
    RegistrarSePedido(estado, snapshot);
    platform::BusyCursor ampulheta;
    for (int pagina = ultima; pagina >= primeira; --pagina) {
        RemoverPagina(pagina);
        Avancar(avanco);
    }
    if (Modelo.Vista.PaginaAtual >= Paginas().size()) Modelo.Vista.PaginaAtual = 0;
    return NomeDaPagina;
}

QString CopiarArquivoReferenciado(const QString& arquivo, const QString& pasta) {
    if (!ArquivoExiste(arquivo.trimmed())) return arquivo;
    return CopiarArquivoParaPasta(arquivo, pasta);
}

bool EnviarPaginasParaProjeto(const QString& alvo, int primeira, int ultima,
                              const TAvancoDePagina& avanco) {
    const TEstrutPropPrj& aberto = Modelo.Documento.PropriedadesDoProjeto;
    if (paths::sameFile(alvo, aberto.ArquivoDoProjeto)) {
        Erro(QStringLiteral("Las páginas no pueden ser enviadas al proyecto abierto."));
        return false;
    }
    if (!FaixaValida(primeira, ultima)) return false;
    const QSize origem(aberto.Largura, aberto.Altura);
    QList<QStringList> enviadas;
    for (int pagina = primeira; pagina <= ultima; ++pagina) enviadas.append(LinhasDaPagina(pagina));

    const TProjetoGuardado guardado;
    platform::BusyCursor ampulheta;
    if (!CarregarProjeto(alvo)) return false;
    const QString pasta = PastaDeDadosDoEditor(paths::folderOf(alvo), alvo);
    QDir().mkpath(pasta);
    QStringList linhas;
    for (QStringList& daPagina : enviadas) {
        platform::processMessages();
        for (QString& linha : daPagina) LevarArquivosDaLinha(linha, pasta);
        linhas += daPagina;
        Avancar(avanco);
    }
    const TEstrutPropPrj& destino = Modelo.Documento.PropriedadesDoProjeto;
    (void)RedimensionarObjetos(linhas, destino.Largura, destino.Altura, origem.width(),
                               origem.height());
    NumerarAPartirDe(linhas, int(Paginas().size()));
    Linhas() += linhas;
    if (SalvarProjeto(alvo, paths::folderOf(alvo))) return true;
    Erro(QStringLiteral("No se pudo grabar el archivo %1.").arg(alvo));
    return false;
}

}  // namespace editor
