#include "support/Text.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

namespace {

struct FoldClass {
    char16_t replacement;
    std::u16string_view members;
};

// A character listed in several rows belongs to the first. The rows are lists of code points, some of which Unicode
// normalisation would change: do not let an editor apply it.
// clang-format off
constexpr FoldClass kFoldClasses[] = {
    {u'a', u"ⒶĄąǻåⓐâãāΑẫªÃ∆ĀẮääÆᎯ₳ǺαάǠắẰằẳẴẵÄÅÀÁÂàáᗩ@ȺǞΆΔĂăǼаǽẶАẪæ∀"},
    {u'b', u"βßδВⒷвЂⓑΒ฿ℬᏰᗷᗽᗾᗿƁƀხ␢ᗸᗹᛔᗸᗹ"},
    {u'c', u"ÇĈĉⓒćςḈċčĆ¢çⒸĊ©כČ☾ℭℂḉ⊂ႺᏨ₡Сс"},
    {u'd', u"ĐĎďđĎⓓďĐđDd∂ÐðⒹÐĎĐðďđᗫƊĎďĐđð∂₫ȡᚦᚧДďĐđð∂₫ȡДд"},
    {u'e', u"ξĒ∑ⒺÉⓔĘ£ęεЕеέéèÈÊËĖĚƏêëēėěəḜẽẻ℮ẹΣΈΕ€єёЄẾEӘeعỀĔәĕỂỄЁℰℯໂ६Ҿҿ"},
    {u'f', u"ғFⓕ₣ƒfℱ∮ḞⒻḟჶᶂφᚨᚩᚪᚫ"},
    {u'g', u"ĢġĝⓖGģgĜĞğĠᏩⒼᎶℊǤǥפᶃ₲"},
    {u'h', u"ħђңћⓗⒽਮዘዙዚዛዜዝዞዟℍℋℎℌℏዙᏥĤĦΉḨӇӈĤĥНнĦЋΉЊњhℍℋℎℌℏዙᏥ廾ḨҺḩ♄ਮ"},
    {u'i', u"ĩأïỊîĬⓘІϊIⒾĮЇįÍΐİΪíĨίÌιìĪÏÎīїΊĭiıℐᎥ"},
    {u'j', u"ĴįĲⓙⒿĳĵјJjჟᶖɉℑ"},
    {u'K', u"ĶЌķҜⓀⓚ₭KᛕᏦkќҝᶄҠҡκКк£ĸ"},
    {u'l', u"ĹĻĽĿⓛŁιⓁLľlŀłĺζļℒℓ₤ḼḽȴᏝ"},
    {u'm', u"m₥ℳʍⓜᶆḾḿⓂ♍ᗰᙢМм爪♏ጠᛖ"},
    {u'n', u"ŅŇńŋñⓝηⓃ₦ŊŃήņnňחŉÑNℕȵℵหກ⋒Ӈӈ"},
    {u'o', u"ØǾŌΘŏøⓞⓄốσōòΌỞŎÓỜÒỚŐőỔỢÔǿםטôợổỌÖОо০ℴტóόöÕõờớọӪӫοθΟŒƠœơ٥"},
    {u'p', u"ρÞⓅῥþℙ℘ⓟᎮᎵРр尸Ҏҏᶈ₱☧ᖘק₽թǷթℙ℘ρᎮᎵ尸Ҏҏᶈ₱☧ᖘק₽ǷҎҏ"},
    {u'q', u"qQŒⓆœØỢℚⓠᶐǬǭჹ૧"},
    {u'r', u"ŖŘŗⓇ®ⓡRrŔŕřℝℜℛ℟ჩᖇᶉᏒ尺ᚱ"},
    {u's', u"ŠﮐⓈşﮚﻯⓢ§šSѕŚśŞŝŜȘșᏕṦṧȿ₰∫$ֆՏక"},
    {u't', u"Ŧŧ†ŤⓉTtⓣτТтΐŢ⍑⍡Ṫ₮ţť₸干ṫナᎿᏆテ"},
    {u'u', u"ÛنüŪⓊЏUⓤỤỦỨỪỬỮỰϋύΰúÙÚuџμИиùûÜửữựυµừŨũūŬŭŰűůŮƯư∪ᙀԱ"},
    {u'v', u"✔✓∨√ᏉⓥṼⓋṽᶌ℣"},
    {u'w', u"ŴẀẁⓦẂẃẄשẅⓌωώwWŵ₩ᏔᎳฬᗯᙡѡШшಎಭᏊᏇผฝพฟ"},
    {u'x', u"χҲҳ×✗Ⓧ✘ⓧא᙭ჯẌẍᶍХх"},
    {u'y', u"¥γЎұ۳ỳỴⓨעɣᎩᎽẎẏϒɤ￥௶ႸўỷỵýΫÿУⓎуΎŶŸÝỲŷ"},
    {u'z', u"źŽŹżžⓏⓩℤ乙ẐẑɀᏃ"},
    {u'г', u"୮┍ℾ"},
    {u'б', u"ҔҕϬϭচঢ়ƃɓ"},
    {u'ж', u"ᛤ♅ҖҗӜӝӁӂ"},
    {u'з', u"ՅℨჳЗ"},
    {u'и', u"นựӤӥ"},
    {u'й', u"ŨũŪūŬŭÙúÚùҊҋ"},
    {u'л', u"ለሉሊሌልሎᏗᏁ"},
    {u'п', u"Ոगກ⋒Ҧҧກ⋒"},
    {u'ф', u"ՓփႴቁቂቃቄቅቆቇቈᛄ"},
    {u'ц', u"ԱųԱųŲ"},
    {u'ч', u"Կկ੫ႡӴӵҸҹ"},
    {u'щ', u"պખ"},
    {u'ы', u"Ӹӹ"},
    {u'ь', u"ѢѣЪъ৮"},
    {u'э', u"∋∌∍ヨӬӭ℈"},
    {u'ю', u"ਠ"},
};
// clang-format on

// What each UTF-16 code unit folds to.
const std::vector<char16_t>& foldTable()
{
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> units(0x10000);
        std::iota(units.begin(), units.end(), u'\0');
        for (auto row = std::rbegin(kFoldClasses); row != std::rend(kFoldClasses); ++row) {
            for (const char16_t member : row->members)
                units[member] = row->replacement;
        }
        return units;
    }();
    return table;
}

} // namespace

void foldToAscii(QString& text)
{
    if (std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character.unicode() < 0x80; }))
        return;

    const std::vector<char16_t>& table = foldTable();
    for (QChar& character : text)
        character = table[character.unicode()];
}

char16_t foldUnitToAscii(char16_t unit)
{
    return foldTable()[unit];
}
