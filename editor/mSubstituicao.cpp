/*
 * Searches the stored objects page by page and counts the search text in the fields that the
 * caption table links to the chosen target. A replacement has two stages: the new field set is
 * prepared from a fresh read of the object, and only when that yields something is the undo step
 * recorded and the object written. Searching and preparing share the same caption test and the
 * same count, and neither changes the project.
 */
#include "editor/mSubstituicao.h"

#include "core/mObjcampos.h"
#include "core/mObjio.h"
#include "core/mObjstore.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/dialogs/mFiltroDeTexto.h"

#include <optional>
#include <span>

namespace editor {

namespace {

struct TCampoPesquisado {
    TAlvoDaBusca Alvo;
    const char* Legenda;
};

// Captions are compared exactly with those of the kinds' field tables, so one renamed there must
// be renamed here too or its field is no longer searched.
constexpr TCampoPesquisado CamposPesquisados[] = {
    {TAlvoDaBusca::Textos, "Texto"},  // texts, labels and button captions
    {TAlvoDaBusca::Textos, "Valor Inicial"},
    {TAlvoDaBusca::Textos, "Items"},
    {TAlvoDaBusca::Hiperenlaces, "URL/Archivo"},
    {TAlvoDaBusca::Fontes, "Fuente"},
};

bool EhPesquisado(TAlvoDaBusca alvo, const TCampoDoTipo& campo) {
    for (const TCampoPesquisado& pesquisado : CamposPesquisados)
        if (pesquisado.Alvo == alvo && qstrcmp(campo.Legenda, pesquisado.Legenda) == 0) return true;
    return false;
}

Qt::CaseSensitivity Caixa(const TCriterioDeBusca& criterio) {
    return criterio.DiferenciarMaiusculas ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// How many times the value holds the search text.
int Contar(const TCriterioDeBusca& criterio, const QString& valor) {
    // QString::count finds an empty text at every position, so without this test an empty search
    // would match.
    if (criterio.Procurar.isEmpty()) return 0;
    // A font field counts once, and only when its whole value equals the search text: "Arial" does
    // not match "Arial Black".
    if (criterio.Alvo == TAlvoDaBusca::Fontes)
        return valor.compare(criterio.Procurar, Caixa(criterio)) == 0 ? 1 : 0;
    // A list whose items are kept in a file holds its path, not its texts.
    if (criterio.Alvo == TAlvoDaBusca::Textos && ArquivoExiste(valor)) return 0;
    return int(valor.count(criterio.Procurar, Caixa(criterio)));
}

// The field's value after the replacement; nothing when the field cannot
// take it.
std::optional<QString> Substituido(const TCriterioDeBusca& criterio, const TCampoDoTipo& campo,
                                   const QString& valor) {
    // Cleaned before the length test, since this is the text that gets stored.
    const QString substituto = SemSeparadorDeCampos(criterio.Substituir);
    if (criterio.Alvo == TAlvoDaBusca::Fontes)
        return substituto.trimmed().isEmpty() ? std::nullopt : std::optional(substituto);
    const QString resultado =
        QString(valor).replace(criterio.Procurar, substituto, Caixa(criterio));
    // A maximum of 0 means no limit. With a maximum of 10, a value that would grow to 11
    // characters is refused whole, not cut.
    if (campo.TamanhoMaximo > 0 && resultado.size() > campo.TamanhoMaximo) return std::nullopt;
    return resultado;
}

struct TSubstituicao {
    TCamposDoObjeto Campos;
    int Quantidade = 0;
};

// The object's fields with the one field replaced; nothing when there is
// nothing to replace there.
std::optional<TSubstituicao> Preparar(const TCriterioDeBusca& criterio,
                                      const TOcorrencia& ocorrencia) {
    // The object is read again because it may have changed since the occurrence was listed. An
    // unreadable object, a field number past the kind's table or a caption outside the target all
    // give nothing.
    std::optional<TCamposDoObjeto> campos = LerObjeto(ocorrencia.Pagina, ocorrencia.Objeto);
    const std::span<const TCampoDoTipo> tabela = CamposDoTipo(ObterTipoDoObjeto(ocorrencia.Objeto));
    if (!campos || ocorrencia.Campo >= int(tabela.size()) ||
        !EhPesquisado(criterio.Alvo, tabela[ocorrencia.Campo]))
        return std::nullopt;
    const QString valor = campos->Campo(ocorrencia.Campo);
    const int quantidade = Contar(criterio, valor);
    const std::optional<QString> novo = Substituido(criterio, tabela[ocorrencia.Campo], valor);
    if (quantidade == 0 || !novo) return std::nullopt;
    campos->Definir(ocorrencia.Campo, *novo);
    return TSubstituicao{*campos, quantidade};
}

void Gravar(const TOcorrencia& ocorrencia, const TSubstituicao& substituicao) {
    (void)GravarObjeto(ocorrencia.Pagina, ocorrencia.Objeto, substituicao.Campos);
}

}  // namespace

QList<TOcorrencia> LocalizarNoProjeto(const TCriterioDeBusca& criterio) {
    QList<TOcorrencia> ocorrencias;
    const QStringList& paginas = Modelo.Documento.ListaDePaginas;
    for (int pagina = 0; pagina < paginas.size(); ++pagina) {
        const QStringList nomes = paginas[pagina].split(u';', Qt::SkipEmptyParts);
        for (int ordem = 0; ordem < nomes.size(); ++ordem) {
            const std::optional<TCamposDoObjeto> campos = LerObjeto(pagina, nomes[ordem]);
            const std::span<const TCampoDoTipo> tabela =
                CamposDoTipo(ObterTipoDoObjeto(nomes[ordem]));
            // An object that cannot be read adds no occurrence but still uses up its order number.
            for (int campo = 0; campos && campo < int(tabela.size()); ++campo)
                if (EhPesquisado(criterio.Alvo, tabela[campo]) &&
                    Contar(criterio, campos->Campo(campo)) > 0)
                    ocorrencias.append({pagina, ordem, nomes[ordem], campo});
        }
    }
    return ocorrencias;
}

int SubstituirNaOcorrencia(TEstadoDoEditor& estado, const TCriterioDeBusca& criterio,
                           const TOcorrencia& ocorrencia) {
    const std::optional<TSubstituicao> substituicao = Preparar(criterio, ocorrencia);
    if (!substituicao) return 0;
    // The snapshot has to precede the write, and it follows the preparation so that a refused
    // replacement leaves no empty undo step.
    RegistrarAlteracao(estado);
    Gravar(ocorrencia, *substituicao);
    return substituicao->Quantidade;
}

int SubstituirNoProjeto(TEstadoDoEditor& estado, const TCriterioDeBusca& criterio) {
    QList<std::pair<TOcorrencia, TSubstituicao>> alteracoes;
    for (const TOcorrencia& ocorrencia : LocalizarNoProjeto(criterio))
        if (std::optional<TSubstituicao> substituicao = Preparar(criterio, ocorrencia))
            alteracoes.append({ocorrencia, *substituicao});
    if (alteracoes.isEmpty()) return 0;
    RegistrarAlteracao(estado);
    int quantidade = 0;
    for (const auto& [ocorrencia, substituicao] : alteracoes) {
        Gravar(ocorrencia, substituicao);
        // Counts replaced texts, not fields: a value holding the word three times adds 3.
        quantidade += substituicao.Quantidade;
    }
    return quantidade;
}

}  // namespace editor
