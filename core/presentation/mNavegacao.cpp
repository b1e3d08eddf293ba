#include "core/presentation/mNavegacao.h"

#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/presentation/mObjserv.h"
#include "core/script/mPlaycmd.h"
#include "core/script/mPlaycmdtab.h"
#include "platform/paths.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <filesystem>

namespace {

int NumeroDePaginas() { return int(Modelo.Documento.ListaDePaginas.size()); }

// The change itself, to a valid index of the page list.
void MudarParaIndice(int indice) {
    Apresentacao.PaginaMudou = indice != Modelo.Vista.PaginaAtual;
    Modelo.Vista.PaginaAtual = indice;
    SolicitarPreparacaoDaPagina();
}

void IrParaIndice(int indice) {
    SalvarTextosDaPagina(Modelo.Vista.PaginaAtual);
    if (indice < 0 || indice >= NumeroDePaginas() || indice == Modelo.Vista.PaginaAtual) return;
    MudarParaIndice(indice);
}

int ProfundidadeDaPilha() { return int(Apresentacao.PilhaDeProjetos.size()); }

QString EntradaDeRetorno(int profundidade, int pagina) {
    return QStringLiteral("%1|%2")
        .arg(profundidade, 3, 10, QLatin1Char('0'))
        .arg(pagina, 5, 10, QLatin1Char('0'));
}
int ProfundidadeDaEntrada(const QString& entrada) {
    return entrada.section(QLatin1Char('|'), 0, 0).toInt();
}
int PaginaDaEntrada(const QString& entrada) { return entrada.section(QLatin1Char('|'), 1).toInt(); }

void ExibirErro(const QString& texto) {
    ExibirMensagem(QStringLiteral("Error"), texto, TTipoDeMensagem::Erro);
}

// The file a project path names, when it is an existing regular file.
QString ArquivoDeProjeto(const QString& caminho) {
    if (caminho.trimmed().isEmpty()) return {};
    const QString arquivo = paths::resolve(caminho);
    std::error_code erro;
    if (!std::filesystem::is_regular_file(arquivo.toStdString(), erro)) return {};
    return arquivo;
}

// Reads the project with the start-up's checks and makes it the one shown.
bool AbrirProjeto(const QString& caminho) {
    const QString arquivo = ArquivoDeProjeto(caminho);
    if (arquivo.isEmpty()) {
        ExibirErro(
            QStringLiteral("La presentación %1 no fue hallada.").arg(paths::fileName(caminho)));
        return false;
    }
    if (!CarregarProjeto(arquivo)) return false;
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    projeto.ArquivoDoProjeto = arquivo;
    projeto.PastaDoProjeto = paths::folderOf(arquivo);
    projeto.PastaBase = projeto.PastaDoProjeto;
    projeto.PaginaMarcada = -1;
    // The presentation only reads its data folder: one that could not be
    // made holds nothing to show.
    (void)CriarPastaDeDados(projeto.PastaDoProjeto);
    return true;
}

void PedirPaginaAtual() {
    Apresentacao.PaginaMudou = true;
    SolicitarPreparacaoDaPagina();
}

}  // namespace

void IrParaPrimeiraPagina() { IrParaIndice(0); }
void IrParaUltimaPagina() { IrParaIndice(NumeroDePaginas() - 1); }
void IrParaPaginaAnterior() { IrParaIndice(Modelo.Vista.PaginaAtual - 1); }
void IrParaProximaPagina() { IrParaIndice(Modelo.Vista.PaginaAtual + 1); }

void IrParaPagina(int numero, bool marcarRetorno) {
    SalvarTextosDaPagina(Modelo.Vista.PaginaAtual);
    if (numero < 1 || numero > NumeroDePaginas()) return;
    if (marcarRetorno)
        Apresentacao.PilhaDeRetorno.append(
            EntradaDeRetorno(ProfundidadeDaPilha(), Modelo.Vista.PaginaAtual));
    MudarParaIndice(numero - 1);
}

void RetornarParaPaginaMarcada() {
    SalvarTextosDaPagina(Modelo.Vista.PaginaAtual);
    QStringList& retorno = Apresentacao.PilhaDeRetorno;
    if (retorno.isEmpty() || ProfundidadeDaEntrada(retorno.last()) != ProfundidadeDaPilha()) return;
    const int pagina = PaginaDaEntrada(retorno.takeLast());
    if (pagina >= 0 && pagina < NumeroDePaginas()) MudarParaIndice(pagina);
}

void SaltarParaSlideEspecificado(bool retornarAMarcada) {
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    if (retornarAMarcada) {
        const int marcada = projeto.PaginaMarcada;
        if (marcada < 0 || marcada >= NumeroDePaginas()) return;
        projeto.PaginaMarcada = -1;
        MudarParaIndice(marcada);
        return;
    }
    const QString total = QString::number(NumeroDePaginas());
    QString valor = QString::number(Modelo.Vista.PaginaAtual + 1);
    bool ok = false;
    SolicitarValor(QString::fromUtf8(RegrasDoPrograma.TituloDoSaltoDePagina),
                   QStringLiteral("¿Qué página usted quiere ir ( 1 - %1 ) ?").arg(total), valor,
                   ok);
    bool numero = false;
    const int pagina = valor.trimmed().toInt(&numero);
    if (!ok || !numero || pagina < 1 || pagina > NumeroDePaginas()) return;
    projeto.PaginaMarcada = Modelo.Vista.PaginaAtual;
    MudarParaIndice(pagina - 1);
}

TTrocaDeProjeto SaltarParaProjeto(const QString& caminho, int pagina) {
    SalvarTextosDaPagina(Modelo.Vista.PaginaAtual);
    QStringList& pilha = Apresentacao.PilhaDeProjetos;
    if (pilha.size() >= ProfundidadeMaximaDaPilha) {
        // Said once: a project that jumps into itself meets the limit again
        // every time it is left.
        if (!Apresentacao.PilhaEsgotada)
            ExibirErro(QStringLiteral("Demasiadas presentaciones abiertas una dentro de otra."));
        Apresentacao.PilhaEsgotada = true;
        return TTrocaDeProjeto::Nenhuma;
    }
    const QString entrada = QStringLiteral("%1:%2")
                                .arg(Modelo.Vista.PaginaAtual, 5, 10, QLatin1Char('0'))
                                .arg(Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto);
    if (!AbrirProjeto(caminho)) return TTrocaDeProjeto::Nenhuma;
    pilha.append(entrada);
    Modelo.Vista.PaginaAtual = pagina >= 1 && pagina <= NumeroDePaginas() ? pagina - 1 : 0;
    PedirPaginaAtual();
    return TTrocaDeProjeto::Trocado;
}

TTrocaDeProjeto SairDoProjetoNaPilha(bool paraOPrincipal) {
    TEstadoDaApresentacao& a = Apresentacao;
    // Projects that jump into one another without end are left all at once.
    if (a.PilhaEsgotada) a.PilhaDeProjetos.clear();
    if (a.PilhaDeProjetos.isEmpty()) {
        SolicitarFimDaApresentacao();
        return TTrocaDeProjeto::Encerrada;
    }
    const QString entrada = paraOPrincipal ? a.PilhaDeProjetos.first() : a.PilhaDeProjetos.last();
    const int pagina = entrada.left(5).toInt();
    TTrocaDeProjeto troca = TTrocaDeProjeto::Nenhuma;
    if (AbrirProjeto(entrada.mid(6))) {
        if (paraOPrincipal) {
            a.PilhaDeProjetos.clear();
            a.PilhaDeRetorno.clear();
        } else {
            // The return entries made inside the project left go with it.
            const int profundidade = ProfundidadeDaPilha();
            while (!a.PilhaDeRetorno.isEmpty() &&
                   ProfundidadeDaEntrada(a.PilhaDeRetorno.last()) == profundidade)
                a.PilhaDeRetorno.removeLast();
            a.PilhaDeProjetos.removeLast();
        }
        Modelo.Vista.PaginaAtual = pagina >= 0 && pagina < NumeroDePaginas() ? pagina : 0;
        troca = TTrocaDeProjeto::Trocado;
    }
    PedirPaginaAtual();
    return troca;
}

namespace {

// A page command ends the script after its line, as any page change does.
template <void (*Rotina)(const QStringList&)>
void EParar(const QStringList& argumentos) {
    Rotina(argumentos);
    SolicitarParada();
}

int Numero(const QStringList& argumentos) { return ConverterTextoEmInteiro(argumentos.value(0)); }
void Primeira(const QStringList&) { IrParaPrimeiraPagina(); }
void Ultima(const QStringList&) { IrParaUltimaPagina(); }
void Anterior(const QStringList&) { IrParaPaginaAnterior(); }
void Proxima(const QStringList&) { IrParaProximaPagina(); }
void Pagina(const QStringList& a) { IrParaPagina(Numero(a), false); }
void PaginaComRetorno(const QStringList& a) { IrParaPagina(Numero(a), true); }
void Retorno(const QStringList&) { RetornarParaPaginaMarcada(); }

}  // namespace

void LigarComandosDeNavegacao() {
    struct TComandoDePagina {
        const char* Nome;
        TTrabalhoDoComando Trabalho;
    };
    static constexpr TComandoDePagina Comandos[] = {
        {"GotoFirstPage", EParar<Primeira>},    {"GotoLastPage", EParar<Ultima>},
        {"GotoPreviousPage", EParar<Anterior>}, {"GotoNextPage", EParar<Proxima>},
        {"GotoPage", EParar<Pagina>},           {"JumpToPage", EParar<PaginaComRetorno>},
        {"ReturnToPage", EParar<Retorno>},
    };
    for (const TComandoDePagina& comando : Comandos)
        LigarTrabalhoDoComando(comando.Nome, comando.Trabalho);
}
