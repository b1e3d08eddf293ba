#pragma once
// The script services for the live controls of the page shown: memo, rich
// text, edit, list, animated GIF and Flash. They act on the controls at
// once. A control is found by its exact name among the controls of its
// kind, in creation order (a Flash control by the name in lower case); a
// name that matches no control does nothing and reads as "".

#include <QString>

// Memo and rich-text lines and list items each followed by CR LF, or the
// edit's text.
void ObterTextoDoControle(const QString& nome, QString& texto);
// The memo's or rich text's lines, or the list's items, become the text's
// lines; an edit takes the text.
void DefinirTextoDoControle(const QString& nome, const QString& texto);

enum TOperacaoDoMemo : int { MemoLimpar = 0, MemoSalvar = 1, MemoCarregar = 2 };
// A bare file name is in the data folder. After a save or a load the file
// becomes the memo object's text file for the rest of the run.
void ExecutarComandoDoMemo(const QString& nome, const QString& arquivo, int operacao);

enum TOperacaoDaLista : int {
    ListaLimpar = 0,
    ListaInserir = 1,  // before the item number; 0 appends
    ListaExcluir = 2,
    ListaSubstituir = 3,
    ListaCarregar = 4,
    ListaSalvar = 5,
    ListaSelecionar = 6,  // 0 clears the selection
    ListaPastas = 7,      // the drives, then the sub-folders of the folder given as text
    ListaArquivos = 8,    // the files matching the mask given as text
    ListaExcluirSelecionados = 9,
};
// Item numbers count from 1; a number outside the list does nothing. For
// 7 and 8 the number is the letter case: 0 as found, 1 upper, above lower.
void ExecutarComandoDoListBox(const QString& nome, const QString& texto, int numero, int operacao);

enum TConsultaDaLista : int {
    ListaSelecionados = 0,  // texts (number 1) or positions, joined by ";"
    ListaContagem = 1,
    ListaItem = 2,
    ListaIgual = 3,   // the item equal to the text, letter case ignored
    ListaContem = 4,  // and above: the first item containing the text
};
// False when no list box has the name (the result then stays empty). An
// item found by 3 or 4 becomes the only selected one.
bool ObterInfoDoListBox(const QString& nome, const QString& texto, int numero, QString& resultado,
                        int consulta);

// Stops or restarts every animated picture of that name.
void DefinirAnimacaoDoGif(const QString& nome, bool animar);

enum TOperacaoDoFlash : int { FlashParar = 0, FlashTocar = 1, FlashVoltar = 2, FlashVariavel = 3 };
void ExecutarComandoDoFlash(const QString& nome, const QString& variavel, const QString& valor,
                            int operacao);
void ObterVariavelDoFlash(const QString& nome, const QString& variavel, QString& valor);
