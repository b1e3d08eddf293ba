/*
 * Turns the wizard's settings into an animation, either as a run of pages that each hold one copy
 * of the actor, or as script lines stored in action files of a single page. The page runs need
 * GuardarCenarioDaAnimacao first: it fills one static record with the page line and the actor's
 * fields, from which the pages and copies are rebuilt once the actor is deleted. PercorrerPaginas
 * drives both runs, making a page and then calling back to place that page's copy. The script
 * route reads only the settings and the project, not the record.
 */
#include "editor/wizards/mAnimacao.h"

#include "core/kinds/mObjimage.h"
#include "core/kinds/mObjslide.h"
#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/presentation/mObjativo.h"
#include "core/presentation/mObjservObjetos.h"
#include "editor/mEdicao.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/pump.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <QImageReader>
#include <cmath>

namespace editor {
namespace {

// Used twice in CalcularPassos, to snap a path to vertical and to choose the axis, so both tests
// must share this value.
constexpr int DistanciaMinimaEmXPx = 10;
constexpr int PassosMinimosEmY = 10;
constexpr int SegurarMaximo = 500;

// Nomes and Campos run in parallel: index i of one belongs to index i of the other.
// CriarSlideAnimacao relies on entry 0 being the page line.
struct TCenarioDaAnimacao {
    QStringList Nomes;  // the start page's objects but the actor, "slide" first
    QStringList Campos;
    QString Ator;
    QString CamposDoAtor;
    TCamposDoObjeto ListaDoAtor;
    int Pagina = 0;
};
TCenarioDaAnimacao& Cenario() {
    static TCenarioDaAnimacao cenario;
    return cenario;
}

// Takes everything after the first "=", so a value with its own "=" stays whole: "texto1=a=b|10|"
// gives "a=b|10|".
QString CamposDaLinha(const QString& linha) { return linha.section(u'=', 1); }

bool NomeContem(const QString& nome, const char* tipo) {
    return nome.contains(QLatin1String(tipo), Qt::CaseInsensitive);
}

// Reads, changes and writes back the page line, so its other fields survive; when the line can't
// be read, it starts from an empty field list.
void DefinirDuracao(int pagina, int duracaoMs) {
    TCamposDoObjeto campos = LerObjeto(pagina, NomeDaPagina).value_or(TCamposDoObjeto());
    campos.Definir(CampoSlide::Duracao, QString::number(duracaoMs));
    static_cast<void>(GravarObjeto(pagina, NomeDaPagina, campos));
}

// Page p of the run, made current: appended past the last page, its page
// line the start page's, shown for a frame (or the pause before the run).
void CriarSlideAnimacao(TEstadoDoEditor& estado, const TConfigDaAnimacao& config, int pagina) {
    // Set before anything else because MoverObjAnimacao and the text run take the page of their
    // copy from here.
    Modelo.Vista.PaginaAtual = pagina;
    if (pagina >= Modelo.Documento.ListaDePaginas.size())
        AdicionarNovaPagina(estado, TSnapshot::NaoGuardar);
    const TCenarioDaAnimacao& cenario = Cenario();
    // Read as the store reads a line, so the closing "|" is no extra field.
    QStringList campos;
    SepararTexto(cenario.Campos.value(0), QStringLiteral("|"), campos);
    static_cast<void>(GravarObjeto(pagina, NomeDaPagina, TCamposDoObjeto(campos)));
    // Only the start page carries the pause before the run. With a pause of 3000 and a frame of
    // 50, it lasts 3000 and the following pages 50; a pause afterwards is set by PercorrerPaginas.
    const bool pausaAntes = pagina == cenario.Pagina && config.Pausa == TPausaDaAnimacao::Antes;
    DefinirDuracao(pagina, pausaAntes ? config.TempoDaPausaMs : config.DuracaoDoQuadroMs);
}

// The kind is derived from the captured name, so it is still known after the actor has left the
// page; an unknown kind gives an empty string.
QString TipoDoAtor() {
    const int tipo = ObterTipoDoObjeto(Cenario().Ator);
    return tipo < 0 ? QString() : QLatin1String(NomesDosTiposDeObjeto[tipo]);
}

// The picture of the next copy of an image actor.
QString ProximaFigura(const TConfigDaAnimacao& config, int& proxima) {
    if (!config.Animado) return Cenario().ListaDoAtor.Campo(CampoImage::Arquivo);
    if (config.Imagens.isEmpty()) return {};
    // Wraps past the end and also catches the -1 of no selection. With three pictures, a start of
    // -1 gives 0, 1, 2, 0, and a start of 2 gives 2, 0, 1.
    if (proxima < 0 || proxima >= config.Imagens.size()) proxima = 0;
    const QString figura = CopiarArquivoParaPasta(
        config.Imagens[proxima], Modelo.Documento.PropriedadesDoProjeto.PastaDeDados);
    // The caller owns this counter and passes it by reference, so the cycle carries on from one
    // page to the next.
    ++proxima;
    return figura;
}

void MostrarCopia(const QString& nome) {
    if (!nome.isEmpty()) DefinirVisibilidadeDoObjeto(nome, 0, 1);
}

// A copy of the actor on the current page at the point.
void MoverObjAnimacao(const TConfigDaAnimacao& config, double x, double y, int& proxima) {
    const int pagina = Modelo.Vista.PaginaAtual;
    const QString tipo = TipoDoAtor();
    // Rounding touches only the stored text; the caller keeps x and y as doubles, so fractions are
    // not lost from step to step.
    const QString posX = QString::number(std::lround(x));
    const QString posY = QString::number(std::lround(y));
    if (tipo != QLatin1String("image")) {
        // Built from the captured fields, since the actor itself was deleted before the first page
        // was made.
        const QString nome = CriarNovoObjeto(tipo, Cenario().CamposDoAtor);
        if (nome.isEmpty()) return;
        TCamposDoObjeto campos = LerObjeto(pagina, nome).value_or(TCamposDoObjeto());
        // For kinds other than image, fields 1 and 2 hold the x and y position; images go through
        // the named fields below.
        campos.Definir(1, posX);
        campos.Definir(2, posY);
        static_cast<void>(GravarObjeto(pagina, nome, campos));
        MostrarCopia(nome);
        return;
    }
    const QString figura = ProximaFigura(config, proxima);
    // Macros are expanded in a separate string just to open the file; the object stores the path
    // as ProximaFigura gave it.
    QString expandida = figura;
    ExpandirMacros(expandida, true);
    const QSize tamanho = QImageReader(paths::resolve(expandida)).size();
    // Tested before the object is created, so a picture whose size can't be read leaves the page
    // without a copy rather than with a half-filled object.
    if (!tamanho.isValid()) return;
    const QString nome = CriarNovoObjeto(tipo, Cenario().CamposDoAtor);
    if (nome.isEmpty()) return;
    namespace C = CampoImage;
    TCamposDoObjeto campos = LerObjeto(pagina, nome).value_or(TCamposDoObjeto());
    campos.Definir(C::Arquivo, figura);
    campos.Definir(C::Esquerda, posX);
    campos.Definir(C::Topo, posY);
    // Each copy takes the size of its own picture, not the actor's, because the pictures of an
    // animated actor may differ in size.
    campos.Definir(C::Largura, QString::number(tamanho.width()));
    campos.Definir(C::Altura, QString::number(tamanho.height()));
    campos.Definir(C::Efeito, QString::number(config.CodigoDeFlip));
    campos.Definir(C::Transparente, Cenario().ListaDoAtor.Campo(C::Transparente));
    static_cast<void>(GravarObjeto(pagina, nome, campos));
    MostrarCopia(nome);
}

// Runs k = 0, 1, ... over the pages from the start page: the N + 1 steps,
// then the hold pages. The hold count never goes below 0, so a run always
// ends.
int PercorrerPaginas(TEstadoDoEditor& estado, const TConfigDaAnimacao& config, int passos,
                     const TProgressoDaAnimacao& progresso, const std::function<void(int)>& passo) {
    const int inicio = Modelo.Vista.PaginaAtual;
    // The scene must already be captured here: from now on the actor exists only in that record,
    // and each page gets a copy instead.
    ExcluirObjeto(estado, Cenario().Ator, TSnapshot::NaoGuardar);
    int segurar = std::clamp(config.Segurar, 0, SegurarMaximo);
    const int total = passos + 1 + segurar;
    int k = 0;
    // With 3 steps and 2 hold pages, k runs 0 to 3 for the path and 4 to 5 for the hold, which
    // makes 6 pages, equal to total. The first page is the start page itself.
    for (;; ++k) {
        // The page has to exist and be current before the callback runs, because the callback
        // creates its object there.
        CriarSlideAnimacao(estado, config, inicio + k);
        passo(k);
        if (progresso) progresso(k + 1, total);
        // The bar shows the page just made.
        platform::processMessages();
        // Only pages beyond the last step use up the hold count; the page of step N itself is not
        // one of them.
        if (k > passos && segurar > 0) --segurar;
        if (!(k + 1 <= passos || segurar > 0)) break;
    }
    // The break skips the loop's increment, so k is still the index of the last page made and the
    // pause lands on that page.
    if (config.Pausa == TPausaDaAnimacao::Depois) DefinirDuracao(inicio + k, config.TempoDaPausaMs);
    Modelo.Vista.PaginaAtual = inicio;
    return k + 1;
}

// Arguments are joined as given, so a text argument must arrive already quoted: "Pause" with 3000
// gives Pause(3000).
QString ComandoDeAcao(const char* comando, const QStringList& argumentos) {
    return QLatin1String(comando) + u'(' + argumentos.join(QStringLiteral(", ")) + u')';
}

// The click action field of the clicked object's kind.
int CampoDoClique(const QString& nome) {
    // The tests run in order and a later match replaces an earlier one. A name that matches none
    // keeps -1, which sends the script to the page's enter action.
    int campo = -1;
    if (NomeContem(nome, "texto")) campo = 17;
    if (NomeContem(nome, "image")) campo = 21;
    if (NomeContem(nome, "link")) campo = 15;
    if (NomeContem(nome, "button")) campo = 20;
    return campo;
}

// The lines added at the end of the action file (a new one when the field
// is empty); gives its path.
QString AcrescentarLinhas(const QString& arquivo, const QStringList& linhas) {
    QString caminho = arquivo;
    // Each call's result feeds the next, so when the first line creates a file, the rest go into
    // that same file.
    for (const QString& linha : linhas) caminho = InserirLinhaNoArquivoDeAcao(caminho, linha, -1);
    return caminho;
}

void GravarNaAcao(int pagina, const QString& nome, int campo, const QString& script,
                  bool substituir) {
    // The object's field holds the path of an action file, not the script, so the path that comes
    // back must be written into the field again.
    TCamposDoObjeto campos = LerObjeto(pagina, nome).value_or(TCamposDoObjeto());
    const QString atual = campos.Campo(campo).trimmed();
    const QString caminho = substituir
                                ? GravarArquivoDeAcao(atual, script, atual.isEmpty())
                                : AcrescentarLinhas(atual, script.split(QStringLiteral("\r\n")));
    campos.Definir(campo, caminho);
    static_cast<void>(GravarObjeto(pagina, nome, campos));
}

}  // namespace

void GuardarCenarioDaAnimacao(const QString& ator) {
    // Filled as a local and assigned at the end, so nothing from an earlier capture is left in the
    // record.
    TCenarioDaAnimacao cenario;
    const int pagina = Modelo.Vista.PaginaAtual;
    const QStringList nomes =
        Modelo.Documento.ListaDePaginas.value(pagina).split(u';', Qt::SkipEmptyParts);
    for (const QString& nome : nomes) {
        // A name without a property line is still kept, with empty fields, so that the two lists
        // stay aligned.
        const int linha = LocalizarLinhaDoObjeto(nome);
        const QString campos =
            linha < 0 ? QString() : CamposDaLinha(Modelo.Documento.ListaDePropriedades[linha]);
        if (nome.compare(ator, Qt::CaseInsensitive) == 0) {
            cenario.CamposDoAtor = campos;
            continue;
        }
        cenario.Nomes.append(nome);
        cenario.Campos.append(campos);
    }
    // Loads the actor into the shared field list, replacing what it held, and then takes the
    // separate fields from there; CamposDoAtor keeps the same data as one raw line.
    LerCamposDoObjeto(ator);
    cenario.ListaDoAtor = CamposDoObjetoAtual();
    cenario.Ator = ator;
    cenario.Pagina = pagina;
    Cenario() = cenario;
}

QString ObterCamposDoCenario(const QString& nome) {
    const TCenarioDaAnimacao& cenario = Cenario();
    // The actor is held apart from the lists, so it is looked up first and without regard to case;
    // the other names must match exactly.
    if (nome.compare(cenario.Ator, Qt::CaseInsensitive) == 0) return cenario.CamposDoAtor;
    const qsizetype indice = cenario.Nomes.indexOf(nome, 0);
    return indice < 0 ? QString() : cenario.Campos[indice];
}

TPassosDaAnimacao CalcularPassos(QPoint inicio, QPoint fim, int velocidade) {
    TPassosDaAnimacao passos;
    // At least 1, because the step count below divides by it.
    passos.Velocidade = std::max(velocidade, 1);
    passos.Fim = fim;
    if (inicio == fim) return passos;
    // From x 100 to x 106 the end becomes x 100, so dx is exactly 0 and the slope is skipped.
    // Afterwards |dx| is either 0 or at least 10.
    if (std::abs(fim.x() - inicio.x()) < DistanciaMinimaEmXPx) passos.Fim.setX(inicio.x());
    const double dx = passos.Fim.x() - inicio.x();
    const double dy = passos.Fim.y() - inicio.y();
    if (std::abs(dx) > 0) {
        // From (10, 20) to (110, 70) the slope is 0.5 and the intercept 15, so x = 110 gives y =
        // 70 again.
        passos.Inclinacao = dy / dx;
        passos.Intercepto = inicio.y() - inicio.x() * passos.Inclinacao;
    }
    passos.AoLongoDeX = std::abs(dx) >= DistanciaMinimaEmXPx;
    const double distancia = passos.AoLongoDeX ? dx : dy;
    // Speed counts along the chosen axis, not along the path: dx 100 and dy 300 at speed 10 give
    // 10 steps of 10 across and 30 down. The division is whole, so 105 pixels also give 10 steps.
    passos.Passos = int(std::lround(std::abs(distancia)) / std::lround(passos.Velocidade));
    // The sign goes on after the count, which keeps the count positive while the steps run left or
    // up.
    if (distancia < 0) passos.Velocidade = -passos.Velocidade;
    if (!passos.AoLongoDeX) passos.Passos = std::max(passos.Passos, PassosMinimosEmY);
    return passos;
}

int AnimObjeto_MultiPaginas(TEstadoDoEditor& estado, TConfigDaAnimacao& config,
                            const TProgressoDaAnimacao& progresso) {
    platform::BusyCursor ampulheta;
    const TPassosDaAnimacao passos = CalcularPassos(config.Inicio, config.Fim, config.Velocidade);
    // Hands the possibly snapped end point back to the caller through config.
    config.Fim = passos.Fim;
    double x = config.Inicio.x();
    double y = config.Inicio.y();
    int proxima = config.ImagemSelecionada;
    return PercorrerPaginas(estado, config, passos.Passos, progresso, [&](int k) {
        // Placed before moving on, so page 0 shows the start point. From the last step onward the
        // position stays put, which is what the hold pages repeat.
        MoverObjAnimacao(config, x, y, proxima);
        if (k >= passos.Passos) return;
        if (passos.AoLongoDeX) {
            x += passos.Velocidade;
            // y comes from the line equation at each x instead of being summed, so it can't drift
            // off the line.
            y = passos.Inclinacao * x + passos.Intercepto;
        } else {
            y += passos.Velocidade;
        }
    });
}

int AnimTexto_MaquinaEscrever(TEstadoDoEditor& estado, const TConfigDaAnimacao& config,
                              const TProgressoDaAnimacao& progresso) {
    platform::BusyCursor ampulheta;
    const QString texto = Cenario().ListaDoAtor.Campo(0);
    // Splits on spaces only and drops empty parts: "uno  dos" is two words, and a line break stays
    // inside its word.
    const QStringList palavras = texto.split(u' ', Qt::SkipEmptyParts);
    // An empty text still makes one page.
    const int passos =
        std::max(config.PalavraPorPalavra ? int(palavras.size()) - 1 : int(texto.size()), 0);
    QString acumulado;
    // Letter mode counts the text's length as steps, so "sol" gives "s", "so", "sol" and "sol"
    // once more. Word mode makes one page per word.
    return PercorrerPaginas(estado, config, passos, progresso, [&](int k) {
        const QString nome = CriarNovoObjeto(TipoDoAtor(), Cenario().CamposDoAtor);
        if (nome.isEmpty()) return;
        MostrarCopia(nome);
        const int pagina = Modelo.Vista.PaginaAtual;
        TCamposDoObjeto campos = LerObjeto(pagina, nome).value_or(TCamposDoObjeto());
        // Hold pages lie past the last step and show the original text, with its own spacing.
        QString parte = texto;
        if (k <= passos && config.PalavraPorPalavra) {
            acumulado += palavras.value(k) + u' ';
            parte = acumulado;
            while (parte.endsWith(u' ')) parte.chop(1);
        } else if (k <= passos) {
            // A page never ends on a lone CR: for "a", CR, LF, "b" the pages show "a", "a", then
            // "a" with the whole line break, then everything.
            parte = texto.left(k < texto.size() && texto.at(k) == u'\r' ? k : k + 1);
        }
        campos.Definir(0, parte);
        campos.Definir(1, QString::number(config.Inicio.x()));
        campos.Definir(2, QString::number(config.Inicio.y()));
        static_cast<void>(GravarObjeto(pagina, nome, campos));
    });
}

QString ScriptDaAnimacao(const TConfigDaAnimacao& config) {
    const QString ator = u'"' + config.Ator + u'"';
    const auto numero = [](int valor) { return QString::number(valor); };
    QString script;
    // A pause before ends in CR LF because the animation line follows it; a pause after is the
    // last line and gets none.
    if (config.Pausa == TPausaDaAnimacao::Antes)
        script += ComandoDeAcao("Pause", {numero(config.TempoDaPausaMs)}) + QStringLiteral("\r\n");
    if (config.TextoProgressivo)
        script += ComandoDeAcao("ObjTypeWriter", {ator, numero(config.DuracaoDoQuadroMs)});
    else
        script += ComandoDeAcao(
            "ObjAnimate",
            {ator, numero(config.Inicio.x()), numero(config.Inicio.y()), numero(config.Fim.x()),
             numero(config.Fim.y()), numero(config.Velocidade), numero(config.DuracaoDoQuadroMs)});
    script += QStringLiteral("\r\n");
    if (config.Pausa == TPausaDaAnimacao::Depois)
        script += ComandoDeAcao("Pause", {numero(config.TempoDaPausaMs)});
    return script;
}

void AnimObjeto_UmaPagina(const TConfigDaAnimacao& config) {
    const int pagina = Modelo.Vista.PaginaAtual;
    QString script = ScriptDaAnimacao(config);
    // A trailing CR LF would become an extra empty line when GravarNaAcao splits the script to
    // append it.
    if (script.endsWith(QStringLiteral("\r\n"))) script.chop(2);
    const int campoDoClique = CampoDoClique(config.ObjetoClicado);
    // A clicked object of a kind without a known click field falls back to the page's enter
    // action.
    if (config.AposClique && campoDoClique >= 0)
        GravarNaAcao(pagina, config.ObjetoClicado, campoDoClique, script, config.Substituir);
    else
        GravarNaAcao(pagina, NomeDaPagina, CampoSlide::AcaoAoEntrar, script, config.Substituir);
    // Hiding the actor on leaving joins whatever the exit action does
    // already, whichever way the animation itself was written.
    GravarNaAcao(pagina, NomeDaPagina, CampoSlide::AcaoAoSair,
                 ComandoDeAcao("ObjHide", {u'"' + config.Ator + u'"', QStringLiteral("0")}), false);
    DefinirVisibilidadeDoObjeto(config.Ator, 0, 0);
}

}  // namespace editor
