#pragma once
// The work of the action language's built-in functions that need no script
// service: message and input boxes, text, numbers, dates, type tests, files
// and folders, and facts about the page, the program and the machine. Each
// takes its arguments already evaluated, as texts, and gives the value as it
// enters the expression: a text wrapped in double quotes, a number as its
// digits, a flag as 1 or 0.
//
// An error that ends the action is raised as an exception; the table marks
// which functions catch their own.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Boxes
QString FuncaoMsgBox(const QStringList& a);
QString FuncaoInputBox(const QStringList& a);

// Text
QString FuncaoStrUpper(const QStringList& a);
QString FuncaoStrLower(const QStringList& a);
QString FuncaoStrLen(const QStringList& a);
QString FuncaoStrTrim(const QStringList& a);
QString FuncaoStrTrimL(const QStringList& a);
QString FuncaoStrTrimR(const QStringList& a);
QString FuncaoAsc(const QStringList& a);
QString FuncaoChr(const QStringList& a);
QString FuncaoStrPos(const QStringList& a);
QString FuncaoStrOfChar(const QStringList& a);
QString FuncaoStrLeft(const QStringList& a);
QString FuncaoStrRight(const QStringList& a);
QString FuncaoStrMid(const QStringList& a);
QString FuncaoStrIns(const QStringList& a);
QString FuncaoStrDel(const QStringList& a);
QString FuncaoStrReplace(const QStringList& a);

// Numbers
QString FuncaoStrFormatNum(const QStringList& a);
QString FuncaoRandom(const QStringList& a);
QString FuncaoPow(const QStringList& a);
QString FuncaoMax(const QStringList& a);
QString FuncaoMin(const QStringList& a);

// Pages, program and machine
QString FuncaoUserName(const QStringList& a);
QString FuncaoCDROM(const QStringList& a);
QString FuncaoPage(const QStringList& a);
QString FuncaoTotalPage(const QStringList& a);
QString FuncaoPageWidth(const QStringList& a);
QString FuncaoPageHeight(const QStringList& a);
QString FuncaoWindowsDir(const QStringList& a);
QString FuncaoSystemDir(const QStringList& a);
QString FuncaoMyDocsDir(const QStringList& a);
QString FuncaoProgFilesDir(const QStringList& a);
QString FuncaoProjectDir(const QStringList& a);
QString FuncaoDataDir(const QStringList& a);
QString FuncaoGetDir(const QStringList& a);
QString FuncaoLastKey(const QStringList& a);
QString FuncaoKeyPress(const QStringList& a);
QString FuncaoIsConnected(const QStringList& a);

// Dates
QString FuncaoTime(const QStringList& a);
QString FuncaoYear(const QStringList& a);
QString FuncaoMonth(const QStringList& a);
QString FuncaoDay(const QStringList& a);
QString FuncaoDate(const QStringList& a);
QString FuncaoDayOfWeek(const QStringList& a);
QString FuncaoCheckDate(const QStringList& a);
QString FuncaoDateAdd(const QStringList& a);

// Files and folders
QString FuncaoFileExists(const QStringList& a);
QString FuncaoFileDelete(const QStringList& a);
QString FuncaoExtractFileDrive(const QStringList& a);
QString FuncaoExtractFileName(const QStringList& a);
QString FuncaoExtractFileExt(const QStringList& a);
QString FuncaoExtractFilePath(const QStringList& a);
QString FuncaoExtractFileURL(const QStringList& a);
QString FuncaoSetDir(const QStringList& a);
QString FuncaoCreateDir(const QStringList& a);
QString FuncaoDiskSerialID(const QStringList& a);
QString FuncaoDiskName(const QStringList& a);
QString FuncaoFileCopy(const QStringList& a);
QString FuncaoFileRename(const QStringList& a);

// The system's date and time texts: "dd/mm/yyyy", "hh:nn:ss" and the long
// date ("martes, 5 de marzo de 2024").
QString TextoDaDataCurta(const QDate& data);
QString TextoDaDataLonga(const QDate& data);
QString TextoDaHora(const QTime& hora);
// A date in the short format, optionally followed by a time, or a time
// alone; false when the text is neither.
bool LerDataEHora(const QString& texto, QDateTime& resultado);
