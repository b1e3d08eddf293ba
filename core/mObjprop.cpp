#include "core/mObjprop.h"

#include "core/mObjcampos.h"
#include "platform/screen.h"

#include <QCoreApplication>
#include <QImage>
#include <QSize>

#include <array>

namespace {

constexpr int TamanhoDaLegenda = 30;
constexpr int TamanhoDoLimite = 8;

void RedefinirPropriedadesDoProjeto(const QSize& tela) {
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    projeto.ArquivoDoProjeto.clear();
    // Paths keep their case here: a lower-cased folder would not open.
    projeto.PastaDoProjeto = QCoreApplication::applicationDirPath() + u'/';
    // A new project has no data folder yet; one left from the previous
    // project would take the new project's files.
    projeto.PastaDeDados.clear();
    projeto.PastaBase.clear();
    const QSize pagina = TamanhoDaPaginaParaATela(tela);
    projeto.Largura = pagina.width();
    projeto.Altura = pagina.height();
    projeto.EstiloDaJanela = 1;
    projeto.CorDaJanela = QStringLiteral("000000");
    projeto.TituloDaJanela.clear();
    projeto.ImagemDaJanela.clear();
    projeto.ArquivosDeFontes.clear();
    projeto.FamiliasDeFontes.clear();
    projeto.PaginaMarcada = -1;
    projeto.PontoInicialDoMouse = QPoint(-1, -1);
    projeto.AjustarATela = true;
    projeto.PermitirEsc = true;
    projeto.IgnorarAvisos = false;
    projeto.LimparVariaveisAoIniciar = true;
    projeto.PararSomAoFinal = true;
    projeto.SempreVisivel = false;
    projeto.MenuDoBrowser = true;
    projeto.MenuDoFlash = true;
    projeto.InicioDaApresentacao = QDateTime();
    projeto.DuracaoDaApresentacao = std::chrono::milliseconds{0};
}

void RedefinirListasComUmaPagina() {
    Modelo.Documento.ListaDePaginas = QStringList{QString()};
    Modelo.Documento.ListaDePropriedades.clear();
    Modelo.Copias.CopiaDaListaDePaginas = QStringList{QString()};
    Modelo.Copias.CopiaDaListaDePropriedades.clear();
}

}  // namespace

void GravarLinhaProp(TTipoDeObjeto tipo, int indice, const QString& legenda, QChar tipoDeEditor,
                     int dica, int tabelaDeValores, int tamanhoMaximo, const QString& valor,
                     const QString& minimo, const QString& maximo, int tipoDeBusca,
                     int filtroDeArquivo, int tipoDeEdicao) {
    TTabelaDePropriedades& tabela = Modelo.Catalogo.TabelasDePropriedades[tipo];
    if (indice >= tabela.size()) tabela.resize(indice + 1);
    TEstrutPropObj& linha = tabela[indice];
    linha.Legenda = legenda.left(TamanhoDaLegenda);
    linha.TipoDeEditor = tipoDeEditor;
    linha.Dica = dica;
    linha.TabelaDeValores = tabelaDeValores;
    linha.TipoDeBusca = tipoDeBusca;
    linha.TamanhoMaximo = tamanhoMaximo;
    linha.Valor = valor;
    linha.Minimo = minimo.left(TamanhoDoLimite);
    linha.Maximo = maximo.left(TamanhoDoLimite);
    linha.FiltroDeArquivo = filtroDeArquivo;
    linha.TipoDeEdicao = tipoDeEdicao;
}

void PreencherTabelaProp(TTipoDeObjeto tipo) {
    const std::span<const TCampoDoTipo> campos = CamposDoTipo(tipo);
    Modelo.Catalogo.TabelasDePropriedades[tipo].clear();
    for (int i = 0; i < static_cast<int>(campos.size()); ++i) {
        const TCampoDoTipo& campo = campos[i];
        const TLimitesDoCampo limites =
            LimitesDoCampo(campo, Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina);
        GravarLinhaProp(tipo, i, QString::fromUtf8(campo.Legenda), QChar(campo.TipoDeEditor),
                        campo.Dica, campo.TabelaDeValores, campo.TamanhoMaximo,
                        ValorInicialDoCampo(campo), limites.Minimo, limites.Maximo,
                        campo.TipoDeBusca, campo.FiltroDeArquivo, campo.TipoDeEdicao);
    }
}

void PreencherTabelasDePropriedades() {
    // Of the project the tables follow the page size alone: those last filled
    // are kept, and a page of their size takes them back whole. The model
    // shares them until it writes into one, which then becomes its own.
    struct TTabelasFeitas {
        int LarguraDaPagina = -1;
        int AlturaDaPagina = -1;
        std::array<TTabelaDePropriedades, QuantidadeDeTipos> Tabelas;
    };
    static TTabelasFeitas feitas;
    if (feitas.LarguraDaPagina == Modelo.Vista.LarguraDaPagina &&
        feitas.AlturaDaPagina == Modelo.Vista.AlturaDaPagina) {
        Modelo.Catalogo.TabelasDePropriedades = feitas.Tabelas;
        return;
    }
    for (int tipo = 0; tipo < QuantidadeDeTipos; ++tipo)
        PreencherTabelaProp(static_cast<TTipoDeObjeto>(tipo));
    feitas = {Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina,
              Modelo.Catalogo.TabelasDePropriedades};
}

void InicializarNovoProjeto() {
    InicializarProjetoAAbrir();
    DimensionarImagemDaPagina(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina);
}

void InicializarProjetoAAbrir() {
    const QSize tela = platform::screen().size();
    RedefinirPropriedadesDoProjeto(tela);
    Modelo.Vista.PaginaAtual = 0;
    Modelo.Vista.ObjetoSelecionado.clear();
    Modelo.Vista.RetanguloDoObjetoSelecionado = TRetangulo{};
    Modelo.Vista.LarguraDaPagina = Modelo.Documento.PropriedadesDoProjeto.Largura;
    Modelo.Vista.AlturaDaPagina = Modelo.Documento.PropriedadesDoProjeto.Altura;
    Modelo.Vista.LarguraDaTela = tela.width();
    Modelo.Vista.AlturaDaTela = tela.height();
    Modelo.Vista.ImagemDaPagina = QImage();
    RedefinirListasComUmaPagina();
    PreencherTabelasDePropriedades();
}
