/*
 * Publishes the current project as page exports (images, SWF with its HTML page, GIF, AVI) or as
 * the player together with the gathered project files. ExecutarPublicacao points the state at a
 * hidden working folder, runs Publicar, restores the folders and swaps the result into the output
 * folder's place when the run succeeded. TEstadoDaPublicacao goes through the steps and collects
 * files that could not be written in Falhas. For the player types the order is check, gather,
 * check again, copy the player, pack, because packing appends to the player copied before it.
 */
#include "editor/publish/mTransporte.h"

#include "core/kinds/mObjslide.h"
#include "core/mDescritor.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "editor/mArqfunc.h"
#include "editor/publish/VexAviWriter.h"
#include "editor/publish/mExportpag.h"
#include "editor/publish/mGifanimado.h"
#include "editor/publish/mSwflib.h"
#include "platform/ansi.h"
#include "platform/durablefile.h"
#include "platform/flash.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/startfile.h"
#include "platform/webengine.h"
#include "support/fCompresslib.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <exception>

namespace editor {
namespace {

const QString EtapaDasImagens = QStringLiteral("Convirtiendo las páginas en las imágenes...");
const QString EtapaDaConstrucao =
    QStringLiteral("Construyendo la aplicación (esto puede tardar algunos minutos)...");
const QString EtapaDaLimpeza = QStringLiteral("Limpiando los archivos temporales...");

// The navigation buttons of the SWF movie, up and over, in the movie's
// button order.
const ArquivosDoBotao BotoesDoFilme[QuantidadeDeBotoes] = {
    {QStringLiteral("btn/bt_swf_pause.jpg"), QStringLiteral("btn/bx_swf_pause.jpg")},
    {QStringLiteral("btn/bt_swf_play.jpg"), QStringLiteral("btn/bx_swf_play.jpg")},
    {QStringLiteral("btn/bt_swf_next.jpg"), QStringLiteral("btn/bx_swf_next.jpg")},
    {QStringLiteral("btn/bt_swf_prev.jpg"), QStringLiteral("btn/bx_swf_prev.jpg")},
};

TRelatorioDaPublicacao RelatorioDeSucesso() {
    return {QStringLiteral("¡Felicitaciones!"),
            QStringLiteral("¡El proyecto actual fue compilado con el éxito!\r\r"
                           "Ahorre en la raíz de un cd el contenido del directorio de "
                           "publicación."),
            TTipoDeMensagem::Informacao};
}

TRelatorioDaPublicacao RelatorioDeFalha(const QString& detalhe = {}) {
    QString texto = QStringLiteral("El funcionamiento no acabó con el éxito.");
    if (!detalhe.isEmpty()) texto += QStringLiteral("\r\r") + detalhe;
    return {QStringLiteral("Error"), texto, TTipoDeMensagem::Erro};
}

// A hidden folder beside the output folder, named after it.
QString PastaAoLado(const QString& pasta, const QString& sufixo) {
    // cleanPath drops a trailing slash, with which fileName() would be empty. "/obra/demo/" with
    // ".nova" gives "/obra/.demo.nova". Both folders share a parent, so PorNoLugar can move them
    // by renaming.
    const QFileInfo saida(QDir::cleanPath(pasta));
    return paths::join(saida.path(), u'.' + saida.fileName() + sufixo);
}

// The finished output takes the output folder's place, and the earlier
// output goes only once it has: on a failure the folder stays as it was.
bool PorNoLugar(const QString& trabalho, const QString& pasta) {
    const QString saida = QDir::cleanPath(pasta);
    const QString antiga = PastaAoLado(pasta, QStringLiteral(".antiga"));
    // A leftover from a run that was cut short would make the rename below fail.
    ExcluirPasta(antiga);
    const bool havia = QFileInfo::exists(saida);
    // The earlier output is set aside, not deleted, so it can be put back when the second rename
    // fails.
    if (havia && !QDir().rename(saida, antiga)) return false;
    if (!QDir().rename(QDir::cleanPath(trabalho), saida)) {
        if (havia) QDir().rename(antiga, saida);
        return false;
    }
    if (havia) ExcluirPasta(antiga);
    return true;
}

// At most a few files, so the message fits a small screen.
QString ListaDeArquivos(const QString& titulo, const QStringList& arquivos) {
    // With 11 files, eight are listed, followed by "(y 3 más)".
    constexpr int Listados = 8;
    QString lista = titulo + u'\r' + arquivos.mid(0, Listados).join(u'\r');
    if (arquivos.size() > Listados)
        lista += QStringLiteral("\r(y %1 más)").arg(arquivos.size() - Listados);
    return lista;
}

// The run stops at the first file it cannot write; what it wrote goes.
TRelatorioDaPublicacao RelatorioDaFalhaDeGravacao(const TEstadoDaPublicacao& estado) {
    return RelatorioDeFalha(
        QStringLiteral("No se pudo escribir:\r%1\r\r¿Hay espacio libre en el disco? El directorio "
                       "de publicación quedó como estaba.")
            .arg(estado.Falhas.first()));
}

QString ArquivoDoProjetoAtual() {
    return paths::fileName(Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto);
}

// The failed path goes into Falhas as well, so a caller may ignore the result and leave the report
// to Publicar.
bool GravarTexto(TEstadoDaPublicacao& estado, const QString& arquivo, const QStringList& linhas) {
    if (ansi::writeTextFile(arquivo, linhas)) return true;
    estado.Falhas.append(arquivo);
    return false;
}

QString ProgramaAusente(const TEstadoDaPublicacao& estado, const QString& programa) {
    return QStringLiteral("No se encontró el programa %1 en el directorio %2.")
        .arg(programa, estado.Opcoes.PastaDoPrograma);
}

QString ArquivoDoProgramaDeInicio(const TEstadoDaPublicacao& estado) {
    return paths::join(estado.Opcoes.PastaDoPrograma, QLatin1String(ProgramaDeInicio));
}

// What is checked before anything is gathered: what the player carries,
// and names the start files can hold.
QString VerificarAplicacao(const TEstadoDaPublicacao& estado) {
    // The list is the same one PrepararAplicacao copies from, so a missing part is found before
    // the copying starts.
    for (const TArquivoDoPlayer& arquivo : ArquivosDoPlayer(
             estado.Opcoes.Tipo, estado.Opcoes.IncluirOCXFlash, NomeDoProjetoAtual())) {
        const QFileInfo origem(paths::join(estado.Opcoes.PastaDoPrograma, arquivo.Origem));
        // A trailing slash in Origem marks a folder; CopiarDoPlayer reads it the same way.
        if (arquivo.Origem.endsWith(u'/') ? !origem.isDir() : !origem.isFile())
            return ProgramaAusente(estado, arquivo.Origem);
    }
    if (estado.Opcoes.Tipo == AplicacaoCD && !QFileInfo(ArquivoDoProgramaDeInicio(estado)).isFile())
        return ProgramaAusente(estado, QLatin1String(ProgramaDeInicio));
    // TextoDoAutorun and TextoDoExecuteBat put the name between quotes, and a quote inside it
    // would end it early.
    if (ArquivoDoProjetoAtual().contains(u'"'))
        return QStringLiteral("El nombre del proyecto no puede contener comillas.");
    return {};
}

// One file of the player's, with its mode: the player, its launcher and
// its libraries stay executable.
void CopiarComModo(TEstadoDaPublicacao& estado, const QString& origem, const QString& copia) {
    // After a first failure nothing more is copied here, which keeps that file at the head of
    // Falhas, the one the report names.
    if (estado.Falhou()) return;
    if (!QDir().mkpath(paths::folderOf(copia))) {
        estado.Falhas.append(copia);
        return;
    }
    if (CopiarParaAPublicacao(estado, origem, copia) &&
        !QFile::setPermissions(copia, QFile::permissions(origem)))
        estado.Falhas.append(copia);
}

// A file of the player, or the files of one of its folders with their
// sub-folders, into the output folder.
void CopiarDoPlayer(TEstadoDaPublicacao& estado, const TArquivoDoPlayer& arquivo) {
    const QString origem = paths::join(estado.Opcoes.PastaDoPrograma, arquivo.Origem);
    // Plain joining works because PastaDePublicacao ends in a slash during a run. An empty Destino
    // puts a folder's contents at the top of the output: runtime/base/lib/a goes to lib/a.
    const QString copia = estado.PastaDePublicacao + arquivo.Destino;
    if (!arquivo.Origem.endsWith(u'/')) return CopiarComModo(estado, origem, copia);
    const QDir pasta(origem);
    QDirIterator partes(origem, QDir::Files | QDir::NoSymLinks | QDir::Hidden,
                        QDirIterator::Subdirectories);
    while (partes.hasNext() && !estado.Falhou()) {
        const QString parte = partes.next();
        CopiarComModo(estado, parte, copia + pasta.relativeFilePath(parte));
    }
}

// The exports draw the pages on demand; between pages the stop button is
// heard and the bar moves.
PaginasParaExportar PaginasAcompanhadas(TEstadoDaPublicacao& estado) {
    const PaginasParaExportar paginas = PaginasDoProjeto();
    // The lambda keeps its own copy of paginas, which outlives this function, but holds estado by
    // reference, so the result must not outlive estado.
    return {paginas.Quantidade, [&estado, paginas](int indice, QImage& imagem) {
                if (estado.Interrompida()) return false;
                const bool desenhou = paginas.Desenhar(indice, imagem);
                // Counts finished pages: after index 2 of 8 the bar shows 3 * 100 / 8 = 37.
                estado.Progresso((indice + 1) * 100 / paginas.Quantidade, 100);
                return desenhou;
            }};
}

QString ArquivoDeSaida(const TEstadoDaPublicacao& estado, const QString& extensao) {
    return estado.PastaDePublicacao + NomeDoProjetoAtual() + extensao;
}

// Write failures go into Falhas and not into the result, so this returns an empty result
// throughout and Publicar turns the failures into the report.
ResultadoDaExportacao ExportarImagens(TEstadoDaPublicacao& estado, int qualidade) {
    const int paginas = int(Modelo.Documento.ListaDePaginas.size());
    for (int p = 0; p < paginas && !estado.Falhou(); ++p) {
        if (estado.Interrompida()) return {};
        // ExportarImagemDaPagina is given no page number, so the current page has to be chosen
        // first.
        Modelo.Vista.PaginaAtual = p;
        // Five digits with leading zeros, from 1: img00001.jpg, so names sort in page order.
        const QString arquivo =
            estado.PastaDePublicacao + QStringLiteral("img%1.jpg").arg(p + 1, 5, 10, QChar(u'0'));
        if (!ExportarImagemDaPagina(arquivo, Modelo.Vista.LarguraDaPagina,
                                    Modelo.Vista.AlturaDaPagina, qualidade))
            estado.Falhas.append(arquivo);
        estado.Progresso((p + 1) * 100 / paginas, 100);
    }
    return {};
}

// Ruffle's folder beside the page, where its WebAssembly module travels in
// its script form only, as does the movie: the page reads both from there,
// from the disk as from a web server.
void CopiarRuffle(TEstadoDaPublicacao& estado, const TArquivoDoPlayer& ruffle,
                  const QString& filme) {
    const QString copia = estado.PastaDePublicacao + ruffle.Destino;
    const auto gravarForma = [&estado](const QString& arquivo, const QString& pasta) {
        if (!GravarFormaDeScript(arquivo, pasta))
            estado.Falhas.append(
                paths::join(pasta, paths::fileName(arquivo) + QStringLiteral(".js")));
    };
    if (!QDir().mkpath(copia)) estado.Falhas.append(copia);
    const QDir origem(paths::join(estado.Opcoes.PastaDoPrograma, ruffle.Origem));
    for (const QFileInfo& arquivo : origem.entryInfoList(QDir::Files, QDir::Name)) {
        if (arquivo.suffix() == QLatin1String("wasm"))
            gravarForma(arquivo.filePath(), copia);
        else
            CopiarComModo(estado, arquivo.filePath(), copia + arquivo.fileName());
    }
    gravarForma(filme, estado.PastaDePublicacao);
}

ResultadoDaExportacao ExportarSWF(TEstadoDaPublicacao& estado, int qualidade) {
    const TOpcoesDaPublicacao& opcoes = estado.Opcoes;
    const TArquivoDoPlayer ruffle{platform::flashPlayerFolderName(),
                                  platform::flashPlayerFolderName()};
    if (!QFileInfo(paths::join(opcoes.PastaDoPrograma, ruffle.Origem)).isDir())
        return {ProgramaAusente(estado, ruffle.Origem)};
    TFilmeSWF filme;
    filme.Paginas = PaginasAcompanhadas(estado);
    for (int p = 0; p < filme.Paginas.Quantidade; ++p) {
        // The fields come from the current page, so the page is selected, its fields are loaded,
        // and then the two values are taken, in that order.
        Modelo.Vista.PaginaAtual = p;
        LerCamposDoObjeto(QStringLiteral("slide"));
        filme.Transicoes.append(CampoDoObjeto(CampoSlide::Transicao));
        filme.Duracoes.append(CampoDoObjeto(CampoSlide::Duracao));
    }
    filme.Arquivo = ArquivoDeSaida(estado, QStringLiteral(".swf"));
    filme.Area = QRect(0, 0, Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina);
    // Without the option the names stay blank, and LerBotoes leaves out buttons with blank names.
    if (opcoes.AddBotoesNaveg)
        for (int b = 0; b < QuantidadeDeBotoes; ++b)
            filme.Botoes[b] = {
                paths::join(PastasDoPrograma.PastaDeClipart, BotoesDoFilme[b].Normal),
                paths::join(PastasDoPrograma.PastaDeClipart, BotoesDoFilme[b].Destacada)};
    // Out-of-range rates become 120, not the nearest bound. The range also keeps the fade's
    // divisor above 0 and the rate within the header's 8-bit field.
    filme.QuadrosPorSegundo = ValorNaFaixa(opcoes.FrameRate, 1, 120, 120);
    filme.Qualidade = qualidade;
    estado.Etapa(EtapaDaConstrucao);
    const ResultadoDaExportacao resultado = CriarFilmeSWF(filme);
    const QString html = ArquivoDeSaida(estado, QStringLiteral(".htm"));
    if (!resultado.ok()) return resultado;
    if (!GravarPaginaHTMLDoFilme(html, filme.Arquivo, filme.Area.size()))
        estado.Falhas.append(html);
    // Reads the movie from disk to make its script form, so it runs after CriarFilmeSWF has
    // written it.
    CopiarRuffle(estado, ruffle, filme.Arquivo);
    return resultado;
}

ResultadoDaExportacao ExportarGIF(TEstadoDaPublicacao& estado, int) {
    estado.Etapa(EtapaDaConstrucao);
    return CriarGifAnimado(
        PaginasAcompanhadas(estado), ValorNaFaixa(estado.Opcoes.DuracaoQuadroGIF, 1, 30000, 1000),
        estado.Opcoes.RepetirGIF, ArquivoDeSaida(estado, QStringLiteral(".gif")));
}

ResultadoDaExportacao ExportarAVI(TEstadoDaPublicacao& estado, int) {
    static constexpr TPixelColor Formatos[] = {TPixelColor::pix_4bit, TPixelColor::pix_8bit,
                                               TPixelColor::pix_32bit};
    const TOpcoesDaPublicacao& opcoes = estado.Opcoes;
    platform::BusyCursor ampulheta;
    estado.Etapa(EtapaDaConstrucao);
    TVexAviWriter avi;
    avi.AssignPages(PaginasAcompanhadas(estado));
    avi.Width = Modelo.Vista.LarguraDaPagina;
    avi.Height = Modelo.Vista.AlturaDaPagina;
    avi.FrameTime = uint32_t(ValorNaFaixa(opcoes.DuracaoQuadroVideo, 1, 30000, 1000));
    avi.Stretch = true;
    avi.FileName = ArquivoDeSaida(estado, QStringLiteral(".avi"));
    // An out-of-range choice takes index 2, the 32-bit format, so the index stays within the
    // array's three entries.
    avi.ColorFormat = Formatos[ValorNaFaixa(opcoes.FormatoCores, 0, 2, 2)];
    if (opcoes.DefSomAVI) {
        const ResultadoDaExportacao som = avi.SetWavFileName(opcoes.SomAVI);
        if (!som.ok()) return som;
    }
    return avi.WriteAviFile();
}

using TExportacao = ResultadoDaExportacao (*)(TEstadoDaPublicacao&, int qualidade);
// Maps a publication type to its export function; a new page type needs a row in the table to
// produce output.
struct TExportacaoDoTipo {
    int Tipo;
    TExportacao Exportar;
};
constexpr TExportacaoDoTipo Exportacoes[] = {
    {AplicacaoImagens, ExportarImagens},
    {AplicacaoSWF, ExportarSWF},
    {AplicacaoGIF, ExportarGIF},
    {AplicacaoAVI, ExportarAVI},
};

// Page exports; an export's own error becomes the report.
TRelatorioDaPublicacao ExportarPaginas(TEstadoDaPublicacao& estado) {
    estado.Etapa(EtapaDasImagens);
    const int tipo = estado.Opcoes.Tipo;
    const int qualidade = ValorNaFaixa(estado.Opcoes.Qualidade, 1, 100, 100);
    for (const TExportacaoDoTipo& exportacao : Exportacoes) {
        if (exportacao.Tipo != tipo) continue;
        const ResultadoDaExportacao resultado = exportacao.Exportar(estado, qualidade);
        // An error that follows a stop is not reported; Publicar tests Interrompida() and returns
        // an empty report.
        if (!resultado.ok() && !estado.PublicacaoInterrompida)
            return {QStringLiteral("Error"), resultado.Erro, TTipoDeMensagem::Erro};
    }
    return RelatorioDeSucesso();
}

// The start file of a CD folder, run by a double-click: the start program
// told what to run, executable as the program is.
void GravarArquivoDeInicio(TEstadoDaPublicacao& estado, const QString& player,
                           const QString& projeto) {
    // The name depends on what already lies in the output folder, so the player must be copied
    // before this runs: a project called quillor would otherwise take the player's own name.
    const QString nome = NomeDoArquivoDeInicio(estado.PastaDePublicacao, NomeDoProjetoAtual());
    const QString arquivo = estado.PastaDePublicacao + nome;
    estado.ArquivoDeInicio = nome;
    QFile programa(ArquivoDoProgramaDeInicio(estado));
    const QByteArray fim = FimDoArquivoDeInicio(player, projeto);
    const bool aberto = !fim.isEmpty() && programa.open(QIODevice::ReadOnly);
    const QByteArray inicio = aberto ? programa.readAll() : QByteArray();
    // The new file is the start program's bytes followed by the trailer, with the program's
    // permissions. A failed open, read, write or mode change is recorded under the start file's
    // name.
    if (!aberto || programa.error() != QFileDevice::NoError ||
        !platform::writeFile(arquivo, inicio + fim) ||
        !QFile::setPermissions(arquivo, programa.permissions()))
        estado.Falhas.append(arquivo);
}

// The player copy and the start files beside the gathered projects.
void PrepararAplicacao(TEstadoDaPublicacao& estado) {
    estado.Etapa(EtapaDaConstrucao);
    const int tipo = estado.Opcoes.Tipo;
    const QString player = NomeDoPlayer(estado.Opcoes.IncluirOCXFlash);
    for (const TArquivoDoPlayer& arquivo :
         ArquivosDoPlayer(tipo, estado.Opcoes.IncluirOCXFlash, NomeDoProjetoAtual()))
        CopiarDoPlayer(estado, arquivo);
    const QString projeto = ArquivoDoProjetoAtual();
    // The packed program carries the published name; a CD starts the player under its own name and
    // passes the project to it.
    const QString executavel =
        tipo == AplicacaoExecutavel ? NomeDoAplicativo(tipo, NomeDoProjetoAtual()) : player;
    if (tipo == AplicacaoCD || tipo == AplicacaoExecutavel)
        GravarTexto(estado, estado.PastaDePublicacao + QStringLiteral("autorun.inf"),
                    TextoDoAutorun(tipo, executavel, projeto));
    if (tipo == AplicacaoCD) {
        GravarTexto(estado, estado.PastaDePublicacao + QStringLiteral("execute.bat"),
                    TextoDoExecuteBat(player, projeto));
        GravarArquivoDeInicio(estado, player, projeto);
    }
    // Packed types need a descriptor with the title and the project file; it joins the list that
    // CompactarAplicacao packs once it has been written.
    if (!TipoCompactado(tipo)) return;
    const QString descritor =
        estado.PastaDeDadosDaPublicacao + QLatin1String(NomeDoDescritorDeInicio);
    if (GravarTexto(estado, descritor, TextoDoDescritor(estado.TituloDoProjeto, projeto)))
        estado.ArquivosDaPublicacao.append(descritor);
}

// Packs the gathered files behind the player's front, which was copied
// under the published file's name; false when that failed.
bool CompactarAplicacao(TEstadoDaPublicacao& estado) {
    platform::BusyCursor ampulheta;
    // The same path CopiarDoPlayer wrote the player's front to, so PrepararAplicacao must have run
    // first.
    const QString alvo =
        estado.PastaDePublicacao + NomeDoAplicativo(estado.Opcoes.Tipo, NomeDoProjetoAtual());
    const auto progresso = [&estado](int posicao, int maximo) {
        estado.Progresso(posicao, maximo);
    };
    if (!CompactarArquivos(estado.ArquivosDaPublicacao, alvo, progresso, FormaDoPacote::Anexado))
        return false;
    QFile::remove(estado.PastaDePublicacao + ArquivoDoProjetoAtual());
    return true;
}

// The report gives the size of the published file as it was written.
TRelatorioDaPublicacao FinalizarAplicacao(TEstadoDaPublicacao& estado) {
    TRelatorioDaPublicacao relatorio = RelatorioDeSucesso();
    if (!estado.ArquivoDeInicio.isEmpty())
        relatorio.Texto += QStringLiteral(
                               "\r\rEn Linux, el proyecto se inicia con un doble clic en "
                               "\"%1\" (Ejecutar, si el administrador de archivos lo pregunta).")
                               .arg(estado.ArquivoDeInicio);
    if (TipoCompactado(estado.Opcoes.Tipo)) {
        if (!CompactarAplicacao(estado)) return RelatorioDeFalha();
        // Measured after packing, since before it the file holds the player's front alone. 2500000
        // bytes are shown as 2441 kb, the rest cut off.
        const QString publicado =
            estado.PastaDePublicacao + NomeDoAplicativo(estado.Opcoes.Tipo, NomeDoProjetoAtual());
        relatorio.Texto += QStringLiteral("\r\rEste proyecto ocupará %1 kb de espacio en el disco.")
                               .arg(ObterTamanhoDoArquivo(publicado) / 1024);
    }
    return relatorio;
}

TRelatorioDaPublicacao Publicar(TEstadoDaPublicacao& estado) {
    // The state may have served an earlier run, so the lists are emptied; a leftover entry in
    // Falhas would make this run report a failure.
    estado.ArquivosDaPublicacao.clear();
    estado.FilaDeProjetosAPublicar.clear();
    estado.ProjetosVisitados.clear();
    estado.ArquivosDeFora.clear();
    estado.Falhas.clear();
    estado.ArquivoDeInicio.clear();
    estado.FilaDeProjetosAPublicar.append(Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto);
    estado.TituloDoProjeto = Modelo.Documento.PropriedadesDoProjeto.TituloDaJanela;
    const int tipo = estado.Opcoes.Tipo;
    TRelatorioDaPublicacao relatorio;
    if (!TipoComPlayer(tipo)) {
        relatorio = ExportarPaginas(estado);
    } else {
        const QString erro = VerificarAplicacao(estado);
        if (!erro.isEmpty()) return {QStringLiteral("Error"), erro, TTipoDeMensagem::Erro};
        if (!AgruparProjetos(estado)) return {};
        if (estado.Falhou()) return RelatorioDaFalhaDeGravacao(estado);
        // A gathered project may have asked for the Flash-enabled player.
        const QString faltando = VerificarAplicacao(estado);
        if (!faltando.isEmpty()) return {QStringLiteral("Error"), faltando, TTipoDeMensagem::Erro};
        PrepararAplicacao(estado);
        if (estado.Interrompida()) return {};
        if (estado.Falhou()) return RelatorioDaFalhaDeGravacao(estado);
        relatorio = FinalizarAplicacao(estado);
    }
    if (estado.Interrompida()) return {};
    estado.Etapa(EtapaDaLimpeza);
    // Removed after packing, which has read its files by then; a CD keeps the folder as part of
    // its output.
    if (tipo != AplicacaoCD) ExcluirPasta(estado.PastaDeDadosDaPublicacao);
    // The page exports can leave failed files in Falhas and still return success, so the report is
    // corrected here.
    if (relatorio.Sucesso() && estado.Falhou()) relatorio = RelatorioDaFalhaDeGravacao(estado);
    if (relatorio.Sucesso() && !estado.ArquivosDeFora.isEmpty())
        relatorio.Texto += QStringLiteral("\r\r") +
                           ListaDeArquivos(QStringLiteral("Archivos de fuera del proyecto "
                                                          "incluidos en la publicación:"),
                                           estado.ArquivosDeFora);
    return relatorio;
}

}  // namespace

QString NomeDoPlayer(bool comFlash) {
    return comFlash ? QStringLiteral("quillorf") : QStringLiteral("quillor");
}

// Origem is relative to the program folder and Destino to the output folder. For a project demo
// without Flash, the CD list holds quillor under its own name, while an executable has the single
// entry quillor.run copied as demo.
QList<TArquivoDoPlayer> ArquivosDoPlayer(int tipo, bool comFlash, const QString& projeto) {
    const QString player = NomeDoPlayer(comFlash);
    if (tipo != AplicacaoCD)
        return {{player + QStringLiteral(".run"), NomeDoAplicativo(tipo, projeto)}};
    QList<TArquivoDoPlayer> arquivos = {{player, player}, {QStringLiteral("runtime/base/"), {}}};
    if (!comFlash) return arquivos;
    const QString motor = platform::webEngineLibraryFileName();
    return arquivos + QList<TArquivoDoPlayer>{
                          {motor, motor},
                          {QStringLiteral("runtime/web/"), {}},
                          {platform::flashPlayerFolderName(), platform::flashPlayerFolderName()}};
}

QString NomeDoAplicativo(int tipo, const QString& projeto) {
    if (tipo == AplicacaoProtetorDeTela) return projeto + QStringLiteral(".scr");
    return projeto;
}

// For a CD with player quillor and project demo.prj the last line is Open=quillor "demo.prj"; for
// an executable named demo it is Open=demo, since the project is packed inside.
QStringList TextoDoAutorun(int tipo, const QString& executavel, const QString& arquivoDoProjeto) {
    QString abrir = executavel;
    if (tipo == AplicacaoCD) abrir += QStringLiteral(" \"") + arquivoDoProjeto + u'"';
    return {QStringLiteral("[Autorun]"),
            QStringLiteral("Icon=") + executavel + QStringLiteral(",0"),
            QStringLiteral("Open=") + abrir};
}

QStringList TextoDoExecuteBat(const QString& player, const QString& arquivoDoProjeto) {
    // "%" starts a variable in a batch file; doubled it stands for itself.
    QString linha = player + QStringLiteral(" \"") + arquivoDoProjeto + u'"';
    return {linha.replace(u'%', QStringLiteral("%%"))};
}

// A file or folder with the project's name, such as the player on a CD of a project called
// quillor, moves the start file to "Iniciar quillor".
QString NomeDoArquivoDeInicio(const QString& pasta, const QString& projeto) {
    if (!QFileInfo::exists(paths::join(pasta, projeto))) return projeto;
    return QStringLiteral("Iniciar ") + projeto;
}

QByteArray FimDoArquivoDeInicio(const QString& player, const QString& arquivoDoProjeto) {
    return QByteArray::fromStdString(
        platform::startTrailer({player.toStdString(), arquivoDoProjeto.toStdString()}));
}

QStringList TextoDoDescritor(const QString& titulo, const QString& arquivoDoProjeto) {
    return {titulo, arquivoDoProjeto, QLatin1String(MarcaDoDescritorDeInicio)};
}

// Does not clamp: a value outside the inclusive bounds gives foraDaFaixa. With 1 to 120 and
// fallback 120, both 0 and 500 give 120, while 1 stays 1.
int ValorNaFaixa(int valor, int minimo, int maximo, int foraDaFaixa) {
    return valor < minimo || valor > maximo ? foraDaFaixa : valor;
}

// Accepts a folder whose name is the project's name plus the fixed suffix. PorNoLugar replaces the
// output folder as a whole, so a folder kept for something else would lose its contents.
bool PastaDePublicacaoValida(const QString& pasta, const QString& projeto) {
    const QFileInfo info(QDir::cleanPath(paths::normalize(pasta)));
    if (info.isSymLink()) return false;
    // The canonical path resolves links in the parent folders, but is empty for a folder that does
    // not exist yet, hence the absolute path then.
    const QString canonico = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    // An empty project name is refused, or a folder named by the suffix alone would match.
    return !projeto.isEmpty() &&
           paths::fileName(canonico) == projeto + QLatin1String(SufixoDaPastaDePublicacao);
}

// The slash at the end is needed because file names are joined straight onto PastaDePublicacao.
QString PastaDeTrabalhoDaPublicacao(const QString& pasta) {
    return PastaAoLado(pasta, QStringLiteral(".nova")) + u'/';
}

TRelatorioDaPublicacao ExecutarPublicacao(TEstadoDaPublicacao& estado) {
    const QString saida = estado.PastaDePublicacao;
    const QString dados = estado.PastaDeDadosDaPublicacao;
    const QString trabalho = PastaDeTrabalhoDaPublicacao(saida);
    estado.PastaDePublicacao = trabalho;
    // dados must lie inside saida, since the part after saida is carried over. With saida
    // "/obra/demo/" and dados "/obra/demo/datos/", the working one is "/obra/.demo.nova/datos/".
    estado.PastaDeDadosDaPublicacao = trabalho + dados.mid(saida.size());
    TRelatorioDaPublicacao relatorio;
    try {
        // Lives inside the try block, so it is destroyed before the folders are swapped, also when
        // Publicar throws.
        const TAmbienteDoProjeto ambiente;
        relatorio = Publicar(estado);
    } catch (const std::exception& erro) {
        // An exception becomes a failure report, so the code below still restores the paths and
        // removes the working folder.
        relatorio = RelatorioDeFalha(QString::fromLocal8Bit(erro.what()));
    }
    estado.PastaDePublicacao = saida;
    estado.PastaDeDadosDaPublicacao = dados;
    const bool completa = relatorio.Sucesso() && !estado.PublicacaoInterrompida;
    // The swap is tried after a complete run alone; otherwise, or when it fails, the working
    // folder is deleted and its contents are not published.
    const bool posta = completa && PorNoLugar(trabalho, saida);
    if (!posta) ExcluirPasta(trabalho);
    if (completa && !posta)
        relatorio = RelatorioDeFalha(QStringLiteral("Error al crear el directorio especificado."));
    // Messages made during the run name files in the working folder, which is gone by now; the
    // reader is shown the output folder instead.
    relatorio.Texto.replace(trabalho, saida);
    estado.Etapa(QString());
    return relatorio;
}

// False means the run was stopped and no message was shown. True says that it ran to its end, also
// when the report shown is a failure.
bool IniciarProcessoTransporte(TEstadoDaPublicacao& estado) {
    const TRelatorioDaPublicacao relatorio = ExecutarPublicacao(estado);
    if (estado.PublicacaoInterrompida) return false;
    ExibirMensagem(relatorio.Titulo, relatorio.Texto, relatorio.Tipo);
    if (estado.Opcoes.AbrirAposCompilar)
        platform::launcher().openWithDesktop(estado.PastaDePublicacao);
    return true;
}

}  // namespace editor
