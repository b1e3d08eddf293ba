#include "core/presentation/mObjativo.h"

#include "core/kinds/mObjbutton.h"
#include "core/kinds/mObjimage.h"
#include "core/kinds/mObjlabel.h"
#include "core/kinds/mObjlink.h"
#include "core/kinds/mObjprog.h"
#include "core/kinds/mObjslide.h"
#include "core/kinds/mObjtexto.h"
#include "core/mDiagnostico.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/presentation/mObjserv.h"
#include "core/script/mPlaycmd.h"
#include "platform/ansi.h"
#include "platform/paths.h"
#include "support/fFontlib.h"
#include "support/fGraphlib.h"
#include "support/fIOlib.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLatin1String>
#include <QPainter>
#include <algorithm>

TObjetoAtivo ObjetoAtivo;

// Action files

namespace {

bool ArquivoExiste(const QString& caminho) { return QFileInfo(paths::resolve(caminho)).isFile(); }

QString PastaDosArquivosDoEditor() {
    const QString& dados = Modelo.Documento.PropriedadesDoProjeto.PastaDeDados;
    if (!dados.isEmpty() && QFileInfo(paths::resolve(dados)).isDir()) return dados;
    return PastasDoPrograma.PastaDeProjetos;
}

// Only the file part of the name counts, so the file stays in the folder.
QString CaminhoDoArquivoDeAcao(const QString& pasta, const QString& nome) {
    return paths::join(pasta,
                       paths::changeExtension(paths::fileName(nome), QStringLiteral(".vxs")));
}

QString NovoArquivoDeAcao(const QString& pasta) {
    return GerarNomeDeArquivoProprio(TArquivoProprio::Script, pasta);
}

}  // namespace

void ExecutarArquivoDeAcao(const QString& arquivo) {
    Apresentacao.NavegacaoSolicitada = false;
    try {
        QStringList linhas;
        if (!CarregarArquivoDeScript(arquivo, linhas)) {
            qCInfo(DiagnosticoDoNucleo) << "The action file" << arquivo << "cannot be read";
            return;
        }
        ExpandirChamadasProgExec(linhas);
        ExecutarScript(linhas);
    } catch (...) {
        // An action reports nothing to the user: the rest of it is dropped.
        qCWarning(DiagnosticoDoNucleo)
            << "The action" << arquivo << "ended early:" << TextoDaExcecaoAtual();
    }
}

QString GravarArquivoDeAcao(const QString& nome, const QString& texto, bool criarNovo) {
    const QString pasta = PastaDosArquivosDoEditor();
    QString caminho = CaminhoDoArquivoDeAcao(pasta, nome);
    if (criarNovo && !ArquivoExiste(caminho)) caminho = NovoArquivoDeAcao(pasta);
    // The writers report nothing and give the path they meant either way; a
    // failed write leaves any earlier file whole, since it is replaced only
    // once the new one is wholly written.
    AnotarSeNaoGravou(ansi::writeText(caminho, texto + QStringLiteral("\r\n")), caminho);
    return caminho;
}

QString InserirLinhaNoArquivoDeAcao(const QString& nome, const QString& linha, int indice) {
    const QString pasta = PastaDosArquivosDoEditor();
    QString caminho;
    if (TextoEmBranco(nome)) {
        caminho = NovoArquivoDeAcao(pasta);
        // Without the new file there is nothing to add the line to.
        const bool criou = ansi::writeTextFile(caminho, {});
        AnotarSeNaoGravou(criou, caminho);
        if (!criou) return caminho;
    } else {
        caminho = CaminhoDoArquivoDeAcao(pasta, nome);
    }
    QStringList linhas;
    if (!ansi::readTextFile(caminho, linhas) || indice > linhas.size()) return caminho;
    if (indice < 0)
        linhas.append(linha);
    else
        linhas.insert(indice, linha);
    // As in GravarArquivoDeAcao: the file stays as it was when this fails.
    AnotarSeNaoGravou(ansi::writeTextFile(caminho, linhas), caminho);
    return caminho;
}

QString CopiarArquivoParaPastaDeDados(const QString& origem, const QString& sufixo,
                                      const QString& extensao) {
    const QString fonte = RemoverEspacosDosLados(origem);
    if (fonte.isEmpty() || !ArquivoExiste(fonte)) return fonte;
    const QString destino =
        GerarNomeDeArquivoUnico(PrefixoDoProjeto() + sufixo, extensao, PastaDosArquivosDoEditor());
    if (CopiarArquivo(fonte, destino)) return destino;
    qCWarning(DiagnosticoDoNucleo) << "The copy of" << fonte << "to" << destino << "failed";
    return fonte;
}

// Hit testing

namespace {

constexpr qsizetype TamanhoDoNomeNaArea = 15;
constexpr TRetangulo EmParteAlguma{-1, -1, -1, -1};

// The pixels of stored bounds: right and bottom are the first ones outside.
QRect PixelsDe(const TRetangulo& r) {
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

}  // namespace

TRetangulo LimitesDoObjeto(const QString& nome) {
    const std::optional<TCamposDoObjeto> objeto = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    if (!objeto) return EmParteAlguma;
    const TCamposDoObjeto& o = *objeto;
    const int esquerda = o.Inteiro(CampoJanelado::Esquerda);
    const int topo = o.Inteiro(CampoJanelado::Topo);
    if (VerificarObjetoComTamanho(nome))
        return {esquerda, topo, esquerda + o.Inteiro(CampoJanelado::Largura),
                topo + o.Inteiro(CampoJanelado::Altura)};
    int largura = 0, altura = 0;
    switch (ObterTipoDoObjeto(nome)) {
        case TipoTexto:
            MedirTexto(o.Campo(CampoTexto::Texto), o.Campo(CampoTexto::Fonte),
                       o.Inteiro(CampoTexto::Tamanho), o.Inteiro(CampoTexto::Estilo), largura,
                       altura);
            break;
        case TipoLabel:
            largura = altura = LadoDoMarcadorDoLabelPx;
            break;
        case TipoProg:
            MedirLegendaDoProg(nome, largura, altura);
            break;
        default:
            return EmParteAlguma;
    }
    return {esquerda, topo, esquerda + largura, topo + altura};
}

void MontarAreasDosObjetos() {
    const QStringList nomes = Modelo.Documento.ListaDePaginas.value(Modelo.Vista.PaginaAtual)
                                  .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QList<TAreaDeObjeto>& areas = Modelo.Vista.AreasDosObjetos;
    areas.clear();
    areas.reserve(nomes.size());
    for (auto nome = nomes.crbegin(); nome != nomes.crend(); ++nome)
        areas.append({nome->left(TamanhoDoNomeNaArea), LimitesDoObjeto(*nome)});
}

QString ObterObjetoNaPosicao(int x, int y) {
    for (const TAreaDeObjeto& area : Modelo.Vista.AreasDosObjetos) {
        const TRetangulo& r = area.Retangulo;
        if (!VerificarPontoNoRetangulo(x, y,
                                       QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom))))
            continue;
        Modelo.Vista.RetanguloDoObjetoSelecionado = r;
        return area.Nome;
    }
    return NomeDaPagina;
}

// Hover

namespace {

// Field indexes of what each active kind does under the pointer.
struct TCamposAtivos {
    int Clique, Entrada, Saida;
    int Destaque;  // the highlight switch
    int Dica, TamanhoDaDica, CorDaDica;
};

// Paints the object highlighted, forced, into the page picture.
using TPinturaDestacada = void (*)(const TCamposDoObjeto& objeto, QImage& pagina);

struct TTipoAtivo {
    TTipoDeObjeto Tipo;
    TCamposAtivos Campos;
    TPinturaDestacada PintarDestacado;
};

constexpr TTipoAtivo TiposAtivos[] = {
    {TipoTexto,
     {17, 18, 19, 14, 11, 12, 13},
     [](const TCamposDoObjeto& objeto, QImage& pagina) {
         DesenharObjetoTexto(objeto, pagina, {.Forcar = true, .Destacado = true});
     }},
    {TipoImage,
     {21, 22, 23, 13, 10, 11, 12},
     [](const TCamposDoObjeto& objeto, QImage& pagina) {
         DesenharObjetoImage(
             objeto, pagina,
             {.Forcar = true, .Invertida = true, .Pagina = &Modelo.Vista.ImagemDaPagina});
     }},
    {TipoLink,
     {15, 16, 17, 9, 6, 7, 8},
     [](const TCamposDoObjeto& objeto, QImage& pagina) {
         DesenharObjetoLink(objeto, pagina, {.Forcar = true, .Destacado = true});
     }},
    {TipoButton,
     {20, 21, 22, 18, 15, 16, 17},
     [](const TCamposDoObjeto& objeto, QImage& pagina) {
         DesenharObjetoButton(objeto, pagina, {.Forcar = true, .Pressionado = true});
     }},
};

const TTipoAtivo* TipoAtivo(const QString& nome) {
    const int tipo = ObterTipoDoObjeto(nome);
    for (const TTipoAtivo& ativo : TiposAtivos)
        if (ativo.Tipo == tipo) return &ativo;
    return nullptr;
}

// What the hover step reads of the entered object.
struct TCamposDoObjetoAtivo {
    QString Clique, Entrada, Saida;
    bool Destacar = false;
    QString Dica, CorDaDica;
    int TamanhoDaDica = 0;
};

TCamposDoObjetoAtivo CopiarCamposAtivos(const TCamposAtivos& c, const TCamposDoObjeto& o) {
    return {o.Campo(c.Clique),         o.Campo(c.Entrada), o.Campo(c.Saida),
            o.Ligado(c.Destaque),      o.Campo(c.Dica),    o.Campo(c.CorDaDica),
            o.Inteiro(c.TamanhoDaDica)};
}

// The row of the object under the point when it is a visible active object
// (its fields then read), else nothing.
const TTipoAtivo* ObjetoAtivoNoPonto(int x, int y, QString& nome,
                                     std::optional<TCamposDoObjeto>& campos) {
    nome = ObterObjetoNaPosicao(x, y);
    const TTipoAtivo* tipo = TipoAtivo(nome);
    if (!tipo) return nullptr;
    campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    if (!campos || CampoVisivel(nome, *campos) == 0) return nullptr;
    return tipo;
}

QString PrepararTextoDaDica(QString texto) {
    texto.replace(QLatin1String("#13"), QLatin1String("\r\n"));
    ExpandirMacros(texto, true);
    return texto;
}

void RestaurarFundo(QImage& tela, bool& visivel, const QRect& retangulo, const QImage& fundo) {
    if (!visivel) return;
    visivel = false;
    QPainter pintor(&tela);
    if (pintor.isActive() && !fundo.isNull()) pintor.drawImage(retangulo.topLeft(), fundo);
}

// The highlight stays in the page picture, which a later hover copies from.
void MostrarDestacado(QImage& tela, const TCamposDoObjeto& objeto, const TTipoAtivo& tipo) {
    if (tipo.PintarDestacado) tipo.PintarDestacado(objeto, Modelo.Vista.ImagemDaPagina);
    const QRect area = PixelsDe(Modelo.Vista.RetanguloDoObjetoSelecionado);
    QPainter pintor(&tela);
    if (pintor.isActive()) pintor.drawImage(area.topLeft(), Modelo.Vista.ImagemDaPagina, area);
}

void DeixarObjetoAtivo(QImage& tela) {
    RestaurarFundoDoDestaque(tela);
    RestaurarFundoDaDica(tela);
}

}  // namespace

void RedefinirObjetoAtivo() { ObjetoAtivo = TObjetoAtivo(); }

void ProcessarObjetoSobOMouse(QImage& tela, int x, int y, TAcoesDoMouse& acoes) {
    TObjetoAtivo& ativo = ObjetoAtivo;
    QString nome;
    std::optional<TCamposDoObjeto> objeto;
    const TTipoAtivo* tipo = ObjetoAtivoNoPonto(x, y, nome, objeto);
    if (!tipo) {
        DeixarObjetoAtivo(tela);
        ativo.NovoObjetoAtivo = false;
        ativo.SaidaPendente = ativo.NomeDoObjetoAtivo != NomeDaPagina;
        acoes.Saida = ativo.SaidaPendente ? ativo.AcaoDeSaidaDoObjetoAtivo : QString();
        acoes.Clique.clear();
        acoes.Entrada.clear();
        ativo.AcaoDeSaidaDoObjetoAtivo.clear();
        ativo.NomeDoObjetoAtivo = NomeDaPagina;
        return;
    }
    if (nome == ativo.NomeDoObjetoAtivo) {
        ativo.NovoObjetoAtivo = false;
        ativo.SaidaPendente = false;
        return;
    }
    DeixarObjetoAtivo(tela);
    ativo.NovoObjetoAtivo = true;
    ativo.SaidaPendente = ativo.NomeDoObjetoAtivo != NomeDaPagina;
    if (ativo.SaidaPendente) acoes.Saida = ativo.AcaoDeSaidaDoObjetoAtivo;
    ativo.NomeDoObjetoAtivo = nome;
    const TCamposDoObjetoAtivo campos = CopiarCamposAtivos(tipo->Campos, *objeto);
    SalvarFundoDoDestaque(tela, nome, *objeto);
    SalvarFundoDaDica(tela, nome, *objeto, x + 10, y + 10);
    acoes.Clique = campos.Clique;
    acoes.Entrada = campos.Entrada;
    ativo.AcaoDeSaidaDoObjetoAtivo = campos.Saida;
    if (campos.Destacar) MostrarDestacado(tela, *objeto, *tipo);
    if (!TextoEmBranco(campos.Dica)) {
        const QPoint canto = ativo.RetanguloDaDica.topLeft() + QPoint(2, 2);
        DesenharDica(tela, canto.x(), canto.y(), campos.Dica, campos.CorDaDica,
                     campos.TamanhoDaDica);
    }
}

void SalvarFundoDaDica(QImage& tela, const QString& nome, const TCamposDoObjeto& objeto, int x,
                       int y) {
    const TTipoAtivo* tipo = TipoAtivo(nome);
    if (!tipo) return;
    const QString dica = objeto.Campo(tipo->Campos.Dica);
    if (TextoEmBranco(dica)) return;
    TObjetoAtivo& ativo = ObjetoAtivo;
    ativo.DicaVisivel = true;
    int largura = 0, altura = 0;
    MedirTexto(PrepararTextoDaDica(dica), QStringLiteral("Tahoma"),
               objeto.Inteiro(tipo->Campos.TamanhoDaDica), 0, largura, altura);
    largura += 4;
    altura += 4;
    int esquerda = x, topo = y;
    if (esquerda + largura > Modelo.Vista.LarguraDaPagina)
        esquerda = Modelo.Vista.LarguraDaPagina - largura;
    if (topo + altura > Modelo.Vista.AlturaDaPagina) topo = Modelo.Vista.AlturaDaPagina - altura;
    ativo.RetanguloDaDica = QRect(std::max(esquerda, 0), std::max(topo, 0), largura, altura);
    ativo.FundoDaDica = tela.copy(ativo.RetanguloDaDica);
}

void DesenharDica(QImage& tela, int x, int y, const QString& texto, const QString& cor,
                  int tamanho) {
    QPainter pintor(&tela);
    if (!pintor.isActive()) return;
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(QColor(RgbDaCor(ConverterTextoEmCor(cor))));
    // The frame lies on the balloon's own edge pixels.
    pintor.drawRect(ObjetoAtivo.RetanguloDaDica.adjusted(0, 0, -1, -1));
    pintor.setBrush(Qt::NoBrush);
    const QFont fonte = CriarFonte(QStringLiteral("Tahoma"), tamanho, 0);
    pintor.setFont(fonte);
    const int alturaDaLinha = QFontMetrics(fonte, &tela).height();
    for (const QString& linha : CortarLinhas(PrepararTextoDaDica(texto))) {
        EscreverLinha(pintor, QPoint(x, y), linha);
        y += alturaDaLinha;
    }
}

void RestaurarFundoDaDica(QImage& tela) {
    TObjetoAtivo& ativo = ObjetoAtivo;
    RestaurarFundo(tela, ativo.DicaVisivel, ativo.RetanguloDaDica, ativo.FundoDaDica);
}

void SalvarFundoDoDestaque(QImage& tela, const QString& nome, const TCamposDoObjeto& objeto) {
    const TTipoAtivo* tipo = TipoAtivo(nome);
    if (!tipo || !objeto.Ligado(tipo->Campos.Destaque)) return;
    TObjetoAtivo& ativo = ObjetoAtivo;
    ativo.DestaqueVisivel = true;
    ativo.RetanguloDoDestaque = PixelsDe(Modelo.Vista.RetanguloDoObjetoSelecionado);
    ativo.FundoDoDestaque = tela.copy(ativo.RetanguloDoDestaque);
}

void RestaurarFundoDoDestaque(QImage& tela) {
    TObjetoAtivo& ativo = ObjetoAtivo;
    RestaurarFundo(tela, ativo.DestaqueVisivel, ativo.RetanguloDoDestaque, ativo.FundoDoDestaque);
}

void LiberarBitmapDaDica() {
    ObjetoAtivo.FundoDaDica = QImage();
    ObjetoAtivo.DicaVisivel = false;
}

void LiberarBitmapDoDestaque() {
    ObjetoAtivo.FundoDoDestaque = QImage();
    ObjetoAtivo.DestaqueVisivel = false;
}
