/*
 * Gathers what a project needs to be published: its data files, the files and projects its scripts
 * name, its fonts, and the project itself. A queue of projects drives the work: each is loaded
 * into the global Modelo, its data folder is copied, the copied scripts are rewritten to point at
 * the published data folder, and the project is saved to its destination. Scripts that go to
 * another project feed the queue as it runs. Results, failures and folders are shared through one
 * TEstadoDaPublicacao, and since loading overwrites Modelo, TAmbienteDoProjeto can put the open
 * project back afterwards.
 */
#include "editor/publish/mAgrupar.h"

#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjprop.h"
#include "core/mObjstore.h"
#include "core/script/mPlaycmd.h"
#include "editor/mDiagnostico.h"
#include "editor/mEstado.h"
#include "platform/ansi.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/pump.h"
#include "platform/registry.h"
#include "support/fArquivoDeControle.h"
#include "support/fIOlib.h"

#include <QDir>
#include <QFileInfo>

namespace editor {
namespace {

// Command names stay in lower case here and in the table below, as they are compared with lowered
// script text.
const QString ComandoGotoProject = QStringLiteral("gotoproject");
const QString ComandoFileExec = QStringLiteral("fileexec");
const QString PrefixoDataDir = QStringLiteral("datadir() & ");

// Names looked for anywhere in a script line. "fileexec" and "gotoproject" are left out because
// the first depends on an option and the second gets a pass of its own.
const char* const NomesComArquivo[] = {
    "savevars",         "loadvars",        "memoload",       "memosave",
    "extractfiledrive", "extractfilename", "extractfileext", "extractfilepath",
    "listboxload",      "listboxsave",     "filelen",        "filefindline",
    "fileread",         "filewrite",       "fileinsline",    "filedelline",
    "fileprint",        "soundplay",       "fileencrypt",    "filedecrypt",
    "dbfilewritevalue", "dbfilereadvalue", "dbfilereaditem", "dbfilefindsection",
    "dbfiledelsection", "dbfiledelitem",   "objsetproperty",
};

bool ArquivoExiste(const QString& caminho) { return QFileInfo(caminho).isFile(); }

// A name that climbs out of its folder is not followed: publishing must
// not reach files the author never put near the project.
bool SobeDePasta(const QString& caminho) {
    // Only a whole ".." component counts, so "a..b.txt" passes, while "fotos/../x.txt" is refused
    // even though it ends inside the folder.
    return paths::normalize(caminho).split(u'/').contains(QStringLiteral(".."));
}

// The file a script literal names, by its real letter case; a relative
// name counts from the editor's folder. Empty when it names no file.
QString ArquivoDoLiteral(const QString& caminho, const QString& pastaDoPrograma) {
    // The climb test runs on the name as written, before the program folder is joined to it.
    if (caminho.isEmpty() || SobeDePasta(caminho)) return {};
    QString completo = paths::normalize(caminho);
    if (!QDir::isAbsolutePath(completo)) completo = paths::join(pastaDoPrograma, completo);
    completo = paths::resolve(completo);
    return ArquivoExiste(completo) ? QFileInfo(completo).absoluteFilePath() : QString();
}

bool DentroDaPasta(const QString& arquivo, const QString& pasta) {
    // The trailing separator keeps a sibling from matching: with "/p/dados/" as root,
    // "/p/dados2/a.txt" is outside. An empty root is refused because every string starts with an
    // empty one.
    const QString raiz = paths::withTrailingSeparator(QDir::cleanPath(pasta));
    return !raiz.isEmpty() && QDir::cleanPath(arquivo).startsWith(raiz, Qt::CaseInsensitive);
}

void Acrescentar(QStringList& lista, const QString& arquivo) {
    // The comparison is exact, letter case included, so entries must be spelled the same way to
    // count as duplicates.
    if (!lista.contains(arquivo)) lista.append(arquivo);
}

// The queue's key of a project: the file as it is on disk.
QString ChaveDoProjeto(const QString& arquivo) {
    const QFileInfo info(paths::resolve(arquivo));
    // canonicalFilePath is empty for a file that does not exist; the cleaned absolute path then
    // serves as key, so even a missing project has one to be marked as visited by.
    const QString canonico = info.canonicalFilePath();
    return canonico.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonico;
}

bool EExecutavel(const QString& arquivo) {
    const QString extensao = paths::extension(arquivo).toLower();
    return extensao == QLatin1String(".exe") || extensao == QLatin1String(".com") ||
           extensao == QLatin1String(".bat");
}

// The copied scripts whose file references are followed: a script past
// what a script takes travels as it is, as the player would not run it.
QStringList ScriptsCopiados(const QStringList& copiados) {
    QStringList scripts;
    for (const QString& arquivo : copiados) {
        if (paths::extension(arquivo).compare(QLatin1String(".vxs"), Qt::CaseInsensitive) != 0)
            continue;
        if (ArquivoGrandeDemaisParaControle(arquivo))
            qCWarning(DiagnosticoDoEditor)
                << "The script" << arquivo
                << "holds more than a script takes: its file references are left as they are";
        else
            scripts.append(arquivo);
    }
    return scripts;
}

QString ChaveDasFontes() {
    // Platform 2 selects the NT key, and any other value the plain Windows one.
    return ObterPlataformaDoWindows() == 2
               ? QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts")
               : QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Fonts");
}

// The font file of one registered title into the folder; false when the
// title cannot be read.
bool CopiarArquivoDaFonte(TEstadoDaPublicacao& estado, const QString& chave, const QString& titulo,
                          const QString& pasta) {
    platform::RegistryValue valor;
    if (platform::readRegistryValue(platform::RegistryRoot::LocalMachine, chave, titulo, valor) !=
        platform::RegistryOk)
        return false;
    // The registry value may be a full path or a bare file name; a bare name is taken from the
    // system's font folder.
    const QString origem = paths::resolve(
        QDir::isAbsolutePath(valor.text) ? valor.text : paths::join(PastaDeFontes, valor.text));
    const QString destino = paths::join(pasta, paths::fileName(origem));
    // A font already copied and a font file missing from the disk both count as success. False is
    // left for an unreadable value or a failed copy, and neither is entered in Falhas.
    if (ArquivoExiste(paths::resolve(destino)) || !ArquivoExiste(origem)) return true;
    if (!CopiarArquivo(origem, destino, TFalhaDaCopia::Desistir)) return false;
    Acrescentar(estado.ArquivosDaPublicacao, destino);
    return true;
}

// Flash movies and web pages are shown by the web engine, which only the
// Flash-enabled player carries.
bool ProjetoCarregadoUsaOMotorWeb() {
    // Reads the project now in Modelo, so it must run after that project is loaded. The object's
    // name is the part of each line before the first "=".
    for (const QString& linha : Modelo.Documento.ListaDePropriedades) {
        const int tipo = ObterTipoDoObjeto(linha.section(u'=', 0, 0));
        if (tipo == TipoFlash || tipo == TipoBrowser) return true;
    }
    return false;
}

}  // namespace

bool TipoComPlayer(int tipo) {
    return tipo == AplicacaoCD || tipo == AplicacaoExecutavel || tipo == AplicacaoProtetorDeTela;
}

// Of the types with a player, only the CD one is not compacted.
bool TipoCompactado(int tipo) { return TipoComPlayer(tipo) && tipo != AplicacaoCD; }

void TEstadoDaPublicacao::Etapa(const QString& texto) const {
    // The callbacks are optional; an unset one is skipped.
    if (Avisos.Etapa) Avisos.Etapa(texto);
}

void TEstadoDaPublicacao::Progresso(int posicao, int maximo) const {
    if (Avisos.Progresso) Avisos.Progresso(posicao, maximo);
}

bool CopiarParaAPublicacao(TEstadoDaPublicacao& estado, const QString& origem,
                           const QString& destino) {
    // Once the publication has failed nothing more is copied, and the refusal adds no second entry
    // to Falhas. A copy that fails here is recorded by its destination, not its source.
    if (estado.Falhou()) return false;
    if (CopiarArquivo(origem, destino, TFalhaDaCopia::Desistir)) return true;
    estado.Falhas.append(destino);
    return false;
}

bool TEstadoDaPublicacao::Interrompida() const {
    // Pending messages are handled first, so that a cancel request waiting in the queue can set
    // the flag before it is read.
    platform::processMessages();
    return PublicacaoInterrompida;
}

QString NomeDoProjetoAtual() {
    const QString nome = paths::fileName(Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto);
    return paths::changeExtension(nome, QString());
}

TAmbienteDoProjeto::TAmbienteDoProjeto()
    : largura_(Modelo.Vista.LarguraDaPagina),
      altura_(Modelo.Vista.AlturaDaPagina),
      propriedades_(Modelo.Documento.PropriedadesDoProjeto),
      paginaAtual_(Modelo.Vista.PaginaAtual),
      objetoSelecionado_(Modelo.Vista.ObjetoSelecionado) {
    // The size, properties, page and selection are held by this object, but the page and property
    // lists live in the undo copies taken here.
    GuardarEstadoParaDesfazer();
}

TAmbienteDoProjeto::~TAmbienteDoProjeto() {
    // The lists come back from Modelo.Copias, so whatever overwrites those copies during this
    // object's life changes what is restored.
    Modelo.Documento.ListaDePaginas = Modelo.Copias.CopiaDaListaDePaginas;
    Modelo.Documento.ListaDePropriedades = Modelo.Copias.CopiaDaListaDePropriedades;
    Modelo.Vista.LarguraDaPagina = largura_;
    Modelo.Vista.AlturaDaPagina = altura_;
    Modelo.Documento.PropriedadesDoProjeto = propriedades_;
    Modelo.Vista.PaginaAtual = paginaAtual_;
    Modelo.Vista.ObjetoSelecionado = objetoSelecionado_;
    // These two come last, when the model already holds the restored lists and values.
    DimensionarImagemDaPagina(largura_, altura_);
    PreencherTabelasDePropriedades();
}

QStringList ComandosComArquivo(bool incluirArqExe) {
    QStringList nomes;
    for (const char* nome : NomesComArquivo) nomes.append(QLatin1String(nome));
    if (incluirArqExe) nomes.append(ComandoFileExec);
    return nomes;
}

bool AgruparProjetos(TEstadoDaPublicacao& estado) {
    estado.Etapa(QStringLiteral("Organizando la estructura del proyecto..."));
    // Projects are taken from the front while script references append to the back, so the queue
    // can grow during the loop. False means interrupted; true is also returned after a failure, so
    // the caller must look at Falhou() as well.
    while (!estado.FilaDeProjetosAPublicar.isEmpty() && !estado.Falhou()) {
        if (estado.Interrompida()) return false;
        const QString entrada = paths::resolve(estado.FilaDeProjetosAPublicar.takeFirst());
        const QString chave = ChaveDoProjeto(entrada);
        // Marked before loading, so projects that refer to each other do not loop forever and one
        // that cannot be loaded is not tried again.
        if (estado.ProjetosVisitados.contains(chave)) continue;
        estado.ProjetosVisitados.insert(chave);
        if (!CarregarProjeto(entrada)) continue;
        // The option is only ever switched on here: one project that needs the web engine is
        // enough for the whole publication.
        if (ProjetoCarregadoUsaOMotorWeb()) estado.Opcoes.IncluirOCXFlash = true;
        // The reader keeps the open project's path in the record.
        const bool aberto =
            paths::sameFile(entrada, Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto);
        // The open project goes to the publication folder itself and the others to its data
        // folder. The names are simply concatenated, so both folder strings must end in a
        // separator.
        const QString destino =
            (aberto ? estado.PastaDePublicacao : estado.PastaDeDadosDaPublicacao) +
            paths::fileName(entrada);
        // May append projects to the queue. It comes before the save, which for a project reached
        // by reference replaces the plain copy made when the reference was found.
        if (!AgruparArqsDoProjeto(estado, entrada)) return false;
        if (estado.Falhou()) break;
        if (!SalvarProjeto(destino, paths::folderOf(entrada))) {
            estado.Falhas.append(destino);
            continue;
        }
        if (TipoCompactado(estado.Opcoes.Tipo)) Acrescentar(estado.ArquivosDaPublicacao, destino);
    }
    return true;
}

bool AgruparArqsDoProjeto(TEstadoDaPublicacao& estado, const QString& arquivoDoProjeto) {
    platform::BusyCursor ampulheta;
    // The result is not used, so a font that cannot be copied does not stop the publication.
    if (estado.Opcoes.IncluirFontes) SalvarFontesDoProjeto(estado);
    // Must be set before the scripts are checked: CheckRefDoComando compares against it to tell
    // which files came from outside the data folder.
    estado.PastaDeDadosDeOrigem =
        paths::resolve(PastaDeDadosDoEditor(paths::folderOf(arquivoDoProjeto), arquivoDoProjeto));
    // Lists the files directly in the folder, hidden and system ones included; subfolders are not
    // entered.
    const QStringList arquivos =
        QDir(estado.PastaDeDadosDeOrigem)
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    estado.Progresso(0, int(arquivos.size()));
    QStringList copiados;
    for (int i = 0; i < arquivos.size() && !estado.Falhou(); ++i) {
        if (estado.Interrompida()) return false;
        const QString destino = estado.PastaDeDadosDaPublicacao + arquivos[i];
        if (CopiarParaAPublicacao(estado, estado.PastaDeDadosDeOrigem + arquivos[i], destino)) {
            Acrescentar(estado.ArquivosDaPublicacao, destino);
            copiados.append(destino);
        }
        estado.Progresso(i + 1, int(arquivos.size()));
    }
    // The copies in the publication folder are the ones rewritten; the author's scripts stay
    // untouched.
    const QStringList scripts = ScriptsCopiados(copiados);
    const QStringList comandos = ComandosComArquivo(estado.Opcoes.IncluirArqExe);
    for (const QString& script : scripts)
        ChecarRefsArqScript(estado, script, comandos, PrefixoDataDir);
    // A separate pass for project jumps, whose targets are queued as well as copied. Lines with
    // "=" are looked at again, but files copied in the first pass already exist at the destination
    // and are skipped.
    for (const QString& script : scripts)
        ChecarRefsArqScript(estado, script, {ComandoGotoProject}, PrefixoDataDir);
    return true;
}

void ChecarRefsArqScript(TEstadoDaPublicacao& estado, const QString& script,
                         const QStringList& nomes, const QString& prefixo) {
    QStringList linhas;
    if (nomes.isEmpty() || !ArquivoExiste(script) || !CarregarArquivoDeScript(script, linhas))
        return;
    bool mudou = false;
    for (QString& linha : linhas) {
        if (linha.isEmpty()) continue;
        platform::processMessages();
        // Lines with "=" are searched only for a file under the project folder, and their text is
        // never changed.
        if (linha.contains(u'=')) {
            CopiarParaPastaPublicacao(estado, linha);
            continue;
        }
        const QString minuscula = linha.toLower();
        // A quick filter on the whole line, before it is split. The name found need not be the
        // line's command: it may sit inside an argument.
        const auto nomeListado = std::find_if(
            nomes.begin(), nomes.end(), [&](const QString& n) { return minuscula.contains(n); });
        if (nomeListado == nomes.end()) continue;
        QString comando;
        QStringList argumentos;
        ExtrairComandoEArgumentos(linha, comando, argumentos);
        for (const QString& argumento : argumentos) {
            CopiarParaPastaPublicacao(estado, argumento);
            const QString nova =
                CheckRefDoComando(estado, linha, argumento, prefixo, comando.toLower());
            // Each argument works on the line as the previous one left it, so several references
            // in one command are all kept.
            if (nova == linha) continue;
            linha = nova;
            mudou = true;
        }
    }
    // An unchanged script is not written again.
    if (mudou && !ansi::writeTextFile(script, linhas)) estado.Falhas.append(script);
}

QString CheckRefDoComando(TEstadoDaPublicacao& estado, const QString& linha,
                          const QString& argumento, const QString& prefixo,
                          const QString& comando) {
    // Only a plain quoted literal is followed. The size test rejects a lone quote, which would
    // pass as both start and end. An argument that already begins with the prefix does not start
    // with a quote and is left alone.
    if (argumento.size() < 2 || !argumento.startsWith(u'"') || !argumento.endsWith(u'"'))
        return linha;
    const QString arquivo =
        ArquivoDoLiteral(argumento.mid(1, argumento.size() - 2), estado.Opcoes.PastaDoPrograma);
    if (arquivo.isEmpty()) return linha;
    // Needed even though "fileexec" is listed only with the option on, since such a line can get
    // through the filter by containing another listed name.
    if (comando == ComandoFileExec && EExecutavel(arquivo) && !estado.Opcoes.IncluirArqExe)
        return linha;
    const bool projeto = comando == ComandoGotoProject;
    const QString nome = paths::fileName(arquivo);
    const QString copia = estado.PastaDeDadosDaPublicacao + nome;
    if (!ArquivoExiste(paths::resolve(copia))) {
        // Queued only while no copy exists. The copy made next takes the name, so later references
        // to it do not queue the project again.
        if (projeto) estado.FilaDeProjetosAPublicar.append(arquivo);
        if (!CopiarParaAPublicacao(estado, arquivo, copia)) return linha;
        // A queued project joins the archive once it is saved. The only
        // project reached again without a copy here is the open one, whose
        // saved file travels under this name already.
        if (!projeto) {
            if (TipoCompactado(estado.Opcoes.Tipo)) Acrescentar(estado.ArquivosDaPublicacao, copia);
            // ArquivosDeFora keeps the source path, not the copy's, and only for files outside the
            // data folder of the project being gathered.
            if (!DentroDaPasta(arquivo, estado.PastaDeDadosDeOrigem))
                Acrescentar(estado.ArquivosDeFora, arquivo);
        }
    }
    QString nova = linha;
    // For example, soundplay "c:/sons/a.wav" becomes soundplay datadir() & "a.wav" when that file
    // exists. The folder is dropped because the copies lie flat in the data folder.
    return nova.replace(argumento, prefixo + u'"' + nome + u'"');
}

void CopiarParaPastaPublicacao(TEstadoDaPublicacao& estado, const QString& texto) {
    if (texto.isEmpty() || !texto.toLower().contains(QLatin1String("projectdir"))) return;
    // The search starts at 1 to pass over a quote that opens the text. In x = projectdir() &
    // "img/a.png" it finds the quote before img, and removing the quotes leaves img/a.png.
    const qsizetype aspas = texto.indexOf(u'"', 1);
    if (aspas < 0) return;
    const QString relativo = texto.mid(aspas).remove(u'"');
    if (relativo.isEmpty() || SobeDePasta(relativo)) return;
    const QString origem = paths::resolve(paths::join(
        Modelo.Documento.PropriedadesDoProjeto.PastaDoProjeto, paths::normalize(relativo)));
    // The file lands flat, as a.png in that example, while the list written below keeps the
    // relative img/a.png.
    const QString destino = estado.PastaDePublicacao + paths::fileName(origem);
    if (!ArquivoExiste(origem) || ArquivoExiste(paths::resolve(destino))) return;
    if (!CopiarParaAPublicacao(estado, origem, destino)) return;
    const QString lista = estado.PastaDePublicacao + NomeDoProjetoAtual() + QStringLiteral(".lst");
    QStringList linhas;
    // A list that cannot be read, as before the first file, starts empty. It is read and rewritten
    // whole for each file added.
    if (!ansi::readTextFile(lista, linhas)) linhas.clear();
    linhas.append(relativo);
    if (!ansi::writeTextFile(lista, linhas)) estado.Falhas.append(lista);
}

bool SalvarFontesDoProjeto(TEstadoDaPublicacao& estado) {
    // Comes before FamiliasDeFontes is read below, so that the families are those of the project
    // now loaded.
    ColetarFontesDoProjeto();
    const QString chave = ChaveDasFontes();
    QStringList titulos;
    if (platform::listRegistryValues(platform::RegistryRoot::LocalMachine, chave, titulos) !=
        platform::RegistryOk)
        return false;
    bool ok = true;
    // Empty parts must be skipped: every title contains an empty string, so one would copy all the
    // registered fonts.
    const QStringList familias =
        Modelo.Documento.PropriedadesDoProjeto.FamiliasDeFontes.split(u'|', Qt::SkipEmptyParts);
    for (const QString& familia : familias) {
        // A family also takes its bold and black faces; each title once.
        for (qsizetype i = 0; i < titulos.size();) {
            if (!titulos[i].contains(familia, Qt::CaseInsensitive)) {
                ++i;
                continue;
            }
            // takeAt removes the title, so the next one slides into position i and i does not
            // advance; a later family cannot match it again. The copy stands to the left of && so
            // that it still runs after an earlier failure.
            ok = CopiarArquivoDaFonte(estado, chave, titulos.takeAt(i),
                                      estado.PastaDeDadosDaPublicacao) &&
                 ok;
        }
    }
    return ok;
}

}  // namespace editor
