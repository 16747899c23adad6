// Studying technologies, one at a time: the payment and the start are one save transaction, and
// so are the end and the effect (PlayData::finishStudyKeji). Notices are shown after the commit.
#pragma once

namespace keji {

enum class StudyResult { Started, OtherStudying, ShortOfGold, NoTime, NoRecord, NotSaved };
// The study button: refused while another technology is studied, without the gold (the stock
// check's message) or without a known time; otherwise the gold is paid and the study ends at
// now + its scaled time. Shows the refusal messages other than the stock check's; NotSaved when
// the save refused the transaction (nothing changed).
StudyResult startStudy(int id);

// The gem button: after the stock check the scaled gems are paid (reason "研究科技") and the
// technology is researched at once, in one transaction. False when refused.
bool finishAtOnce(int id);

// The economy tick's pass: ends the study whose time has come. A save's impossible study rows
// are put right first, with one log line each: an unknown technology marked as studied is no
// longer studied, and an end without a time, or more than twice the full study time ahead, is
// counted again from now.
void finishStudyIfDue(int now);

}  // namespace keji
