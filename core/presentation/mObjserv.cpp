#include "core/presentation/mObjserv.h"

#include "core/mObjdef.h"
#include "core/mObjstore.h"
#include "platform/paths.h"
#include "platform/screen.h"
#include "support/fGraphdraw.h"
#include "support/fGraphlib.h"
#include "support/fStrlib.h"

#include <QImageReader>
#include <QPalette>
#include <QWidget>

TEstadoDaApresentacao Apresentacao;
TLigacoesDaApresentacao LigacoesDaApresentacao;

void RedefinirApresentacao() { Apresentacao = TEstadoDaApresentacao{}; }

namespace {

void AcordarOLaco() {
    if (Apresentacao.JanelaDeApresentacao) Apresentacao.JanelaDeApresentacao->AgendarPassoDoLaco();
}

}  // namespace

void SolicitarPreparacaoDaPagina() {
    Apresentacao.NavegacaoSolicitada = true;
    Apresentacao.PrepararPaginaPendente = true;
    AcordarOLaco();
}

void SolicitarFimDaApresentacao() {
    Apresentacao.FimDaApresentacao = true;
    AcordarOLaco();
}

void IniciarApresentacao(TJanelaDaApresentacao* janela) {
    TEstadoDaApresentacao& a = Apresentacao;
    a.JanelaDeApresentacao = janela;
    a.RegiaoDaJanela = QRegion();
    a.PaginaMudou = a.SaidaSolicitada = a.NavegacaoSolicitada = a.FimDaApresentacao = false;
    a.RepetirSomCanal = {};
    a.PilhaEsgotada = false;
    a.PrepararPaginaPendente = true;
    a.ServidorSMTP.clear();
    a.UsuarioSMTP.clear();
    a.SenhaSMTP.clear();
    a.AutenticacaoSMTP = 0;
    a.PortaSMTP = 25;
    a.CopiaInicialDaListaDePaginas = Modelo.Documento.ListaDePaginas;
    a.CopiaInicialDaListaDePropriedades = Modelo.Documento.ListaDePropriedades;
    a.EmExecucao = true;
}

void FinalizarApresentacao() {
    TEstadoDaApresentacao& a = Apresentacao;
    a.FimDaApresentacao = true;
    a.RegiaoDaJanela = QRegion();
    // Without a run the copies are empty, and putting them back would wipe
    // the project.
    if (!a.EmExecucao) return;
    Modelo.Documento.ListaDePaginas = a.CopiaInicialDaListaDePaginas;
    Modelo.Documento.ListaDePropriedades = a.CopiaInicialDaListaDePropriedades;
    a.CopiaInicialDaListaDePaginas.clear();
    a.CopiaInicialDaListaDePropriedades.clear();
    a.PilhaDeProjetos.clear();
    a.PilhaDeRetorno.clear();
    a.TextosDosControles.clear();
    // The mail password a script gave lives no longer than its run.
    a.SenhaSMTP.clear();
    // The window is freed right after; nothing may reach it through here.
    a.JanelaDeApresentacao = nullptr;
    a.EmExecucao = false;
}

// Window styles

const TEstiloDeJanela& EstiloDeJanela(int estilo) {
    static constexpr TEstiloDeJanela estilos[] = {
        {true, false, false, false},  // 0 framed
        {true, true, false, false},   // 1 framed with the system menu
        {false, false, true, false},  // 2 shaped
        {false, false, true, false},  // 3 shaped, dragged from the page
        {false, false, false, true},  // 4 full screen
    };
    return estilos[estilo >= 0 && estilo < int(std::size(estilos)) ? estilo : 0];
}

TFormatoDaJanela CalcularFormatoDaJanela(const TEstrutPropPrj& projeto, QSize tela, QSize pagina) {
    const TEstiloDeJanela& estilo = EstiloDeJanela(projeto.EstiloDaJanela);
    const QPoint centrada((tela.width() - pagina.width()) / 2,
                          (tela.height() - pagina.height()) / 2);
    TFormatoDaJanela formato;
    formato.Moldada = estilo.Moldada;
    formato.TelaCheia = estilo.TelaCheia;
    if (estilo.Emoldurada && !projeto.TituloDaJanela.isEmpty()) {
        formato.ComBorda = true;
        formato.MenuDoSistema = estilo.MenuDoSistema;
        formato.Legenda = QStringLiteral(" ") + projeto.TituloDaJanela;
    }
    if (estilo.TelaCheia) {
        formato.Posicao = QPoint(0, 0);
        formato.Tamanho = tela;
        formato.AreaDaImagem = QRect(centrada, pagina);
    } else {
        formato.Posicao = centrada;
        formato.Tamanho = pagina;
        formato.AreaDaImagem = QRect(QPoint(0, 0), pagina);
    }
    return formato;
}

namespace {

Qt::WindowFlags BandeirasDaJanela(const TFormatoDaJanela& formato, bool sempreVisivel) {
    Qt::WindowFlags bandeiras = Qt::Dialog;
    if (!formato.ComBorda)
        bandeiras |= Qt::FramelessWindowHint;
    else if (formato.MenuDoSistema)
        bandeiras |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowCloseButtonHint;
    else
        bandeiras |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (sempreVisivel) bandeiras |= Qt::WindowStaysOnTopHint;
    return bandeiras;
}

// The shaping picture at its own size; a 10 x 10 white one when it cannot
// be read, so the window still gets a shape.
QImage ImagemDeFormato(const QString& caminho) {
    QImage imagem = QImageReader(paths::resolve(caminho)).read();
    if (imagem.isNull()) {
        imagem = QImage(10, 10, QImage::Format_RGB32);
        imagem.fill(Qt::white);
    }
    return imagem;
}

QSize TamanhoDaPagina() { return QSize(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina); }

}  // namespace

void PrepararJanelaDeApresentacao(TJanelaDaApresentacao& apresentacao, bool exibir) {
    QWidget& janela = apresentacao.Formulario();
    const TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    janela.hide();
    janela.setWindowState(Qt::WindowNoState);
    const TFormatoDaJanela formato =
        CalcularFormatoDaJanela(projeto, platform::screen().size(), TamanhoDaPagina());
    janela.setWindowFlags(BandeirasDaJanela(formato, projeto.SempreVisivel));
    janela.setWindowTitle(formato.Legenda);
    janela.move(formato.Posicao);
    apresentacao.QuadroDaPagina().setGeometry(formato.AreaDaImagem);
    apresentacao.LimparQuadroDaPagina();
    AplicarFormatoDaJanela(janela);
    if (exibir) janela.show();
}

void AplicarFormatoDaJanela(QWidget& janela) {
    const TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    const TEstiloDeJanela& estilo = EstiloDeJanela(projeto.EstiloDaJanela);
    Apresentacao.RegiaoDaJanela = QRegion();
    janela.clearMask();
    if (estilo.TelaCheia) {
        janela.resize(platform::screen().size());
        QPalette paleta = janela.palette();
        paleta.setColor(QPalette::Window,
                        QColor(RgbDaCor(ConverterTextoEmCor(projeto.CorDaJanela))));
        janela.setPalette(paleta);
        janela.setAutoFillBackground(true);
        return;
    }
    janela.resize(TamanhoDaPagina());
    if (!estilo.Moldada) return;
    const QRect pagina(QPoint(0, 0), TamanhoDaPagina());
    Apresentacao.RegiaoDaJanela = CriarRegiaoDaImagem(
        ImagemDeFormato(projeto.ImagemDaJanela), pagina, ConverterTextoEmCor(projeto.CorDaJanela));
    janela.setMask(Apresentacao.RegiaoDaJanela);
}

// Typed texts

namespace {

bool TemControleComTexto(const QString& texto) {
    for (const char* tipo : {"memo", "edit", "list"})
        if (texto.contains(QLatin1String(tipo), Qt::CaseInsensitive)) return true;
    return false;
}

// The page's objects that own a memo, edit or list control; none when the
// page has no such object at all.
QStringList ObjetosComTexto(int pagina) {
    QStringList nomes;
    if (pagina < 0 || pagina >= Modelo.Documento.ListaDePaginas.size()) return nomes;
    const QString& entrada = Modelo.Documento.ListaDePaginas[pagina];
    if (!TemControleComTexto(entrada)) return nomes;
    for (const QString& nome : entrada.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (TemControleComTexto(nome)) nomes.append(nome);
    return nomes;
}

}  // namespace

void SalvarTextosDaPagina(int pagina) {
    if (!LigacoesDaApresentacao.ObterTextoDoControle) return;
    for (const QString& nome : ObjetosComTexto(pagina)) {
        const QString chave = ChaveDoObjeto(pagina, nome);
        const QString linha =
            chave + QLatin1Char('=') + LigacoesDaApresentacao.ObterTextoDoControle(nome);
        const qsizetype existente = Apresentacao.TextosDosControles.LinhaDaChave(chave);
        if (existente >= 0)
            Apresentacao.TextosDosControles.replace(existente, linha);
        else
            Apresentacao.TextosDosControles.append(linha);
    }
}

void RestaurarTextosDaPagina(int pagina) {
    if (!LigacoesDaApresentacao.DefinirTextoDoControle) return;
    for (const QString& nome : ObjetosComTexto(pagina)) {
        const QString chave = ChaveDoObjeto(pagina, nome);
        const qsizetype linha = Apresentacao.TextosDosControles.LinhaDaChave(chave);
        if (linha >= 0)
            LigacoesDaApresentacao.DefinirTextoDoControle(
                nome, Apresentacao.TextosDosControles[linha].mid(chave.size() + 1));
    }
}
