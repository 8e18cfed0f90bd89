// Why an input was refused. Every refusal sounds the error; the rule that
// refused names its cause here, so that the window can say it in words
// ("Not accepted: two operators in a row"). The words live with the other
// readings (the table of causes in host/Readings.cpp); a new cause is
// appended, never put between, and named as the last below.
#pragma once

enum class Refusal {
    Unsaid, // no cause named
    // The edit line, as the evaluator reads it.
    NestedParentheses,      // "(" while a group is open
    UnopenedParenthesis,    // ")" while no group is open
    OpenParenthesis,        // a group still open at the end of the line
    MorePointsThanDigits,   // over the whole line
    EndsWithOperator,       // the last character that counts is an operator
    OperatorFirst,          // "*" or "/" with nothing before it
    TwoOperators,           // "*" or "/" right after another operator or a sign
    EmptyParentheses,       // ")" right after "("
    NumberMissing,          // ")" where an operator's operand is due
    NumberAfterParenthesis, // a digit or point right after ")"
    TwoPoints,              // a second point in one number
    PointAlone,             // a number that is a point alone
    StrayCharacter,         // a character the keypad cannot type (a hand-edited file)
    DivisionByZero,
    AmountTooLarge, // the line's amount is 10^12 or more in magnitude
    TotalTooLarge,  // storing the line would take the total there
    // The edit line, as the editor keeps it.
    LineTooLong,        // the text would not fit in the twenty cells
    LineEmpty,          // percent on an empty line
    CursorNotAtEnd,     // percent inside the line
    AmountAboveTooLong, // the line above leaves no room for the operator
    // The tape.
    TapeFull,           // Insert at the end of a line with 100 lines stored
    LastLineOfTape,     // nowhere below line 100
    NewLineFollows,     // Insert at the end of the last stored line
    NoStoredLineToNote, // N on the new line
    NothingToUndo,
    NothingToRedo,
    SubtotalTooLarge,
    NoRoomForTax,   // the tax line and the new line after it need room
    TaxLineTooLong, // the total times the rate does not fit in a line
    RecordInSubtotalMode,
    RecordFailed, // the notice that follows says why
    // The tax rate and the tax backed out.
    NotATaxRate,    // a rate the tape file cannot hold
    NoTaxToBackOut, // a rate of -100 % or below holds none
    // A paste.
    NothingToPaste,  // no text on the clipboard
    PastedNoAmount,  // a line of it is no amount
    AmbiguousComma,  // 1,234: a thousand, or a decimal comma?
    NoRoomForPasted, // the lines pasted and the new line after them need room
};
// The last of the causes: a new one is added after it, and named here.
inline constexpr Refusal LastRefusal = Refusal::NoRoomForPasted;
