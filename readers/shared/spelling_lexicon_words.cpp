// The word lists behind the spelling check of card values: real Turkish
// words in the capitals the cards print. Only data; the lookup is in
// spelling_lexicon.cpp. Laid out by hand, in columns.
// clang-format off
#include <iterator>
#include <string_view>
#include <vector>

#include "readers/shared/spelling_lexicon.h"

namespace {

// Given names, female then male. GÜLSEN and GÜLŞEN, ABDULKADİR and ABDÜLKADİR are
// all real, so a word of their shared folded form is left as it is.
constexpr std::u16string_view kGivenNames[] = {
    // Female.
    u"ADALET", u"AFET", u"ALEYNA", u"ALİYE", u"ALMİLA", u"ARZU", u"ASİYE", u"ASLI", u"ASLIHAN", u"ASUMAN",
    u"AYBÜKE", u"AYCAN", u"AYDAN", u"AYFER", u"AYGÜL", u"AYLA", u"AYLİN", u"AYNUR", u"AYSEL", u"AYSUN",
    u"AYŞE", u"AYŞEGÜL", u"AYŞEN", u"AYTEN", u"AZİZE", u"BAHAR", u"BAHRİYE", u"BANU", u"BAŞAK", u"BEDİA",
    u"BEDRİYE", u"BEGÜM", u"BELGİN", u"BELKIS", u"BENGÜ", u"BENGİSU", u"BERFİN", u"BERİL", u"BERNA", u"BERRİN",
    u"BESTE", u"BETÜL", u"BEYZA", u"BİLGE", u"BİRCAN", u"BİRGÜL", u"BİRSEN", u"BURCU", u"BUSE", u"BÜŞRA",
    u"CANAN", u"CANSEL", u"CANSU", u"CEMİLE", u"CEMRE", u"CENNET", u"CEREN", u"CEYDA", u"CEYLAN", u"ÇAĞLA",
    u"ÇİÇEK", u"ÇİĞDEM", u"ÇİLEM", u"DAMLA", u"DEFNE", u"DERYA", u"DİDEM", u"DİLAN", u"DİLARA", u"DİLBER",
    u"DİLEK", u"DÖNDÜ", u"DÖNE", u"DUDU", u"DURDANE", u"DUYGU", u"DÜRİYE", u"EBRU", u"ECE", u"ECEM", u"ECRİN",
    u"EDA", u"ELANUR", u"ELÇİN", u"ELİF", u"ELMAS", u"ELVAN", u"EMEL", u"EMİNE", u"ESİN", u"ESMA", u"ESMERAY",
    u"ESRA", u"EYLÜL", u"EZGİ", u"FADİME", u"FAHRİYE", u"FATMA", u"FATOŞ", u"FAZİLET", u"FEHMİYE", u"FERAY",
    u"FERDA", u"FERİDE", u"FERİHA", u"FERYAL", u"FEYZA", u"FİDAN", u"FİGEN", u"FİLİZ", u"FİRDEVS", u"FUNDA",
    u"GAMZE", u"GİZEM", u"GÖKÇE", u"GÖNÜL", u"GÖZDE", u"GÜL", u"GÜLAY", u"GÜLBAHAR", u"GÜLCAN", u"GÜLDANE",
    u"GÜLDEN", u"GÜLEN", u"GÜLER", u"GÜLFER", u"GÜLHAN", u"GÜLİSTAN", u"GÜLİZAR", u"GÜLNAZ", u"GÜLNUR",
    u"GÜLPERİ", u"GÜLSEN", u"GÜLSEREN", u"GÜLSÜM", u"GÜLŞAH", u"GÜLŞEN", u"GÜLTEN", u"GÜLÜMSER", u"GÜNAY",
    u"HACER", u"HALİME", u"HAMİDE", u"HANDAN", u"HANİFE", u"HATİCE", u"HAVVA", u"HAYRİYE", u"HAYRÜNNİSA",
    u"HAZAL", u"HİDAYET", u"HİLAL", u"HÜLYA", u"HÜMEYRA", u"HÜSNİYE", u"ILGIN", u"IRMAK", u"IŞIL", u"IŞIN",
    u"İKBAL", u"İLAYDA", u"İLKAY", u"İLKNUR", u"İNCİ", u"İPEK", u"İREM", u"KADER", u"KADRİYE", u"KAMER",
    u"KEVSER", u"KEZBAN", u"KIYMET", u"KÜBRA", u"LALE", u"LATİFE", u"LEMAN", u"LEYLA", u"MAKBULE", u"MEDİNE",
    u"MELAHAT", u"MELEK", u"MELİHA", u"MELİKE", u"MELİS", u"MERAL", u"MERVE", u"MERYEM", u"MİNE", u"MİRAY",
    u"MUALLA", u"MUAZZEZ", u"MUKADDER", u"MÜGE", u"MÜJGAN", u"MÜNEVVER", u"MÜRÜVVET", u"MÜSLİME", u"MÜZEYYEN",
    u"NACİYE", u"NAİME", u"NAZAN", u"NAZİFE", u"NAZİRE", u"NAZLI", u"NAZMİYE", u"NEBAHAT", u"NECLA",
    u"NECMİYE", u"NEFİSE", u"NERMİN", u"NESİBE", u"NESLİHAN", u"NESRİN", u"NEŞE", u"NEVİN", u"NİHAL", u"NİLAY",
    u"NİLGÜN", u"NİLSU", u"NİLÜFER", u"NİMET", u"NİSA", u"NUR", u"NURAY", u"NURCAN", u"NURDAN", u"NURGÜL",
    u"NURHAN", u"NURİYE", u"NURSEL", u"NURSEN", u"NURTEN", u"ÖYKÜ", u"ÖZGE", u"ÖZLEM", u"ÖZNUR", u"PAKİZE",
    u"PELİN", u"PERİHAN", u"PINAR", u"RABİA", u"RAHİME", u"RAHŞAN", u"RAZİYE", u"REMZİYE", u"RUKİYE", u"RÜYA",
    u"SAADET", u"SABAHAT", u"SABİHA", u"SABRİYE", u"SAFİYE", u"SAKİNE", u"SALİHA", u"SANİYE", u"SEBAHAT",
    u"SEDA", u"SEHER", u"SELDA", u"SELİN", u"SELMA", u"SELVİ", u"SEMA", u"SEMİHA", u"SEMRA", u"SENEM",
    u"SERAP", u"SERPİL", u"SEVAL", u"SEVDA", u"SEVGİ", u"SEVGÜL", u"SEVİL", u"SEVİM", u"SEVTAP", u"SEYHAN",
    u"SEYRAN", u"SIDIKA", u"SIRMA", u"SİBEL", u"SİNEM", u"SONGÜL", u"SULTAN", u"SUNA", u"SÜHEYLA", u"SÜMEYYE",
    u"SÜREYYA", u"ŞAZİYE", u"ŞEBNEM", u"ŞEFİKA", u"ŞENAY", u"ŞENGÜL", u"ŞERİFE", u"ŞEVVAL", u"ŞEYDA", u"ŞEYMA",
    u"ŞİRİN", u"ŞÜKRAN", u"ŞÜKRİYE", u"ŞULE", u"TANSU", u"TUBA", u"TUĞBA", u"TÜLAY", u"TÜLİN", u"TÜRKAN",
    u"ÜLKER", u"ÜLKÜ", u"ÜMMÜ", u"ÜMMÜHAN", u"ÜMRAN", u"ÜNZİLE", u"VESİLE", u"VİLDAN", u"YADİGAR", u"YAĞMUR",
    u"YASEMİN", u"YELİZ", u"YETER", u"YEŞİM", u"YILDIZ", u"YONCA", u"YURDAGÜL", u"YÜSRA", u"ZAHİDE", u"ZARİFE",
    u"ZEHRA", u"ZEKİYE", u"ZELİHA", u"ZERRİN", u"ZEYNEP", u"ZÜBEYDE", u"ZÜHAL", u"ZÜLEYHA", u"ZÜMRÜT",
    u"HASRET",
    // Male.
    u"ABBAS", u"ABDULLAH", u"ABDULKADİR", u"ABDÜLKADİR", u"ABDURRAHMAN", u"ABDÜLHAMİT", u"ABİDİN", u"ADEM",
    u"ADİL", u"ADNAN", u"AHMET", u"AKIN", u"AKİF", u"ALAATTİN", u"ALİ", u"ALİHAN", u"ALİM", u"ALPARSLAN",
    u"ALPER", u"ALTAN", u"ARDA", u"ARİF", u"ASIM", u"ATA", u"ATAKAN", u"ATİLLA", u"AŞKIN", u"AYDIN",
    u"AYDOĞAN", u"AYHAN", u"AYKUT", u"AYTAÇ", u"AYTEKİN", u"AZİZ", u"AZMİ", u"BAHADIR", u"BAHATTİN", u"BAHRİ",
    u"BAKİ", u"BARIŞ", u"BATUHAN", u"BAYRAM", u"BEDRİ", u"BEHÇET", u"BEKİR", u"BERAT", u"BERK", u"BERKAN",
    u"BERKAY", u"BİLAL", u"BİLGEHAN", u"BİROL", u"BORA", u"BURAK", u"BURHAN", u"BÜLENT", u"BÜNYAMİN", u"CAFER",
    u"CAHİT", u"CAN", u"CANER", u"CEBRAİL", u"CELAL", u"CELALETTİN", u"CEM", u"CEMAL", u"CEMALETTİN", u"CEMİL",
    u"CENGİZ", u"CEVAT", u"CEVDET", u"CİHAN", u"CİHANGİR", u"CİHAT", u"COŞKUN", u"CUMA", u"CUMALİ", u"CÜNEYT",
    u"ÇAĞATAY", u"ÇAĞDAŞ", u"ÇAĞLAR", u"ÇAĞRI", u"ÇETİN", u"DAVUT", u"DENİZ", u"DERVİŞ", u"DİNÇER", u"DOĞAN",
    u"DOĞUKAN", u"DURAN", u"DURDU", u"DURMUŞ", u"DURSUN", u"EDİP", u"EFE", u"EGE", u"EKREM", u"EMİN", u"EMİR",
    u"EMRAH", u"EMRE", u"EMRULLAH", u"ENES", u"ENGİN", u"ENİS", u"ENSAR", u"ENVER", u"ERAY", u"ERCAN",
    u"ERCÜMENT", u"ERDAL", u"ERDEM", u"ERDİNÇ", u"ERDOĞAN", u"EREN", u"ERGÜN", u"ERHAN", u"ERKAN", u"EROL",
    u"ERSİN", u"ERSOY", u"ERTAN", u"ERTEKİN", u"ERTUĞRUL", u"ESAT", u"ETHEM", u"EVREN", u"EYÜP", u"EŞREF",
    u"FADIL", u"FAHRETTİN", u"FAHRİ", u"FAİK", u"FARUK", u"FATİH", u"FAZLI", u"FERDİ", u"FERHAT", u"FERİT",
    u"FETHİ", u"FEVZİ", u"FEYZULLAH", u"FIRAT", u"FİKRET", u"FUAT", u"FURKAN", u"GALİP", u"GAZİ", u"GÖKAY",
    u"GÖKHAN", u"GÖKSEL", u"GÖKTUĞ", u"GÜNER", u"GÜNGÖR", u"GÜRKAN", u"GÜRSEL", u"GÜVEN", u"HABİP", u"HACI",
    u"HAKAN", u"HAKKI", u"HALİL", u"HALİM", u"HALİS", u"HALİT", u"HALUK", u"HAMDİ", u"HAMİT", u"HAMZA",
    u"HANİFİ", u"HARUN", u"HASAN", u"HAYATİ", u"HAYDAR", u"HAYRETTİN", u"HAYRİ", u"HİKMET", u"HİLMİ",
    u"HÜSAMETTİN", u"HÜSEYİN", u"HÜSNÜ", u"İBRAHİM", u"İDRİS", u"İHSAN", u"İLHAMİ", u"İLHAN", u"İLKER",
    u"İLYAS", u"İRFAN", u"İSA", u"İSHAK", u"İSKENDER", u"İSMAİL", u"İSMET", u"İSRAFİL", u"İZZET", u"KAAN",
    u"KADİR", u"KADRİ", u"KAMİL", u"KAZIM", u"KEMAL", u"KENAN", u"KERİM", u"KORAY", u"KÖKSAL", u"KUBİLAY",
    u"KUDRET", u"KÜRŞAT", u"LATİF", u"LEVENT", u"LÜTFİ", u"MAHİR", u"MAHMUT", u"MAHSUN", u"MAKSUT", u"MAZLUM",
    u"MECİT", u"MEHDİ", u"MEHMET", u"MELİH", u"MELİK", u"MEMDUH", u"MENDERES", u"MERİÇ", u"MERT", u"MESUT",
    u"METE", u"METİN", u"MEVLÜT", u"MİKAİL", u"MİRAÇ", u"MİTHAT", u"MUAMMER", u"MUHAMMED", u"MUHAMMET",
    u"MUHARREM", u"MUHİTTİN", u"MUHLİS", u"MUHSİN", u"MUHTAR", u"MURAT", u"MUSA", u"MUSTAFA", u"MUTLU",
    u"MUZAFFER", u"MÜCAHİT", u"MÜFİT", u"MÜMİN", u"MÜMTAZ", u"MÜNİR", u"MÜSLÜM", u"NACİ", u"NADİR", u"NAFİZ",
    u"NAİL", u"NAMIK", u"NAZIM", u"NAZMİ", u"NEBİ", u"NECATİ", u"NECDET", u"NECİP", u"NECMETTİN", u"NEDİM",
    u"NEJAT", u"NEŞET", u"NEVZAT", u"NİHAT", u"NİYAZİ", u"NUMAN", u"NURETTİN", u"NURİ", u"NURULLAH", u"OĞUZ",
    u"OĞUZHAN", u"OKAN", u"OKTAY", u"OLCAY", u"ONUR", u"ORÇUN", u"ORHAN", u"ORKUN", u"OSMAN", u"OZAN",
    u"ÖKKEŞ", u"ÖMER", u"ÖMÜR", u"ÖNDER", u"ÖNER", u"ÖZAY", u"ÖZCAN", u"ÖZDEN", u"ÖZER", u"ÖZGÜR", u"ÖZHAN",
    u"ÖZKAN", u"RAHMİ", u"RAMAZAN", u"RASİM", u"RAŞİT", u"RECAİ", u"RECEP", u"REFİK", u"REMZİ", u"RESUL",
    u"REŞAT", u"REŞİT", u"RIDVAN", u"RIFAT", u"RIZA", u"RÜSTEM", u"RÜŞTÜ", u"SABAHATTİN", u"SABRİ",
    u"SADETTİN", u"SADIK", u"SAFA", u"SAFFET", u"SAİM", u"SAİT", u"SALİH", u"SALİM", u"SAMET", u"SAMİ",
    u"SARP", u"SAVAŞ", u"SEBAHATTİN", u"SEDAT", u"SEFA", u"SEFER", u"SEÇKİN", u"SELAHATTİN", u"SELAMİ",
    u"SELÇUK", u"SELİM", u"SEMİH", u"SERDAR", u"SERHAT", u"SERKAN", u"SERVET", u"SEYFİ", u"SEYFULLAH",
    u"SEYİT", u"SEZAİ", u"SEZER", u"SEZGİN", u"SITKI", u"SİNAN", u"SONER", u"SUAT", u"SUNAY", u"SÜLEYMAN",
    u"ŞABAN", u"ŞAFAK", u"ŞAHİN", u"ŞAKİR", u"ŞAMİL", u"ŞEFİK", u"ŞEHMUS", u"ŞEMSETTİN", u"ŞENER", u"ŞENOL",
    u"ŞEREF", u"ŞERİF", u"ŞEVKET", u"ŞEVKİ", u"ŞÜKRÜ", u"TAHİR", u"TALAT", u"TALİP", u"TAMER", u"TANER",
    u"TANJU", u"TARIK", u"TARKAN", u"TAYFUN", u"TAYLAN", u"TAYYAR", u"TEKİN", u"TEMEL", u"TEVFİK", u"TİMUR",
    u"TOLGA", u"TUĞRUL", u"TUNA", u"TUNCAY", u"TUNCER", u"TUNÇ", u"TURAN", u"TURGAY", u"TURGUT", u"TÜRKER",
    u"UFUK", u"UĞUR", u"ULAŞ", u"UMUT", u"UTKU", u"ÜMİT", u"ÜNAL", u"ÜNSAL", u"VAHAP", u"VAHDETTİN", u"VAHİT",
    u"VEDAT", u"VEHBİ", u"VELİ", u"VEYSEL", u"VOLKAN", u"VURAL", u"YAHYA", u"YAKUP", u"YALÇIN", u"YASİN",
    u"YAŞAR", u"YAVUZ", u"YETKİN", u"YILDIRAY", u"YILMAZ", u"YİĞİT", u"YUNUS", u"YUSUF", u"YÜCEL", u"YÜKSEL",
    u"ZAFER", u"ZAHİT", u"ZEKAİ", u"ZEKERİYA", u"ZEKİ", u"ZEYNEL", u"ZİHNİ", u"ZİYA", u"ZÜHTÜ", u"ZÜLFİKAR",
};

// Surnames that are not given names as well (those stand in kGivenNames).
constexpr std::u16string_view kSurnames[] = {
    u"ACAR", u"AĞCA", u"AKAR", u"AKBAŞ", u"AKBULUT", u"AKÇA", u"AKÇAY", u"AKDAĞ", u"AKDENİZ", u"AKDOĞAN",
    u"AKGÜL", u"AKGÜN", u"AKKAYA", u"AKKUŞ", u"AKMAN", u"AKPINAR", u"AKSAKAL", u"AKSOY", u"AKSU", u"AKTAŞ",
    u"AKTÜRK", u"AKYILDIZ", u"AKYOL", u"AKYÜZ", u"ALBAYRAK", u"ALKAN", u"ALP", u"ALPAY", u"ALTAY", u"ALTIN",
    u"ALTINTAŞ", u"ALTIPARMAK", u"ALTUN", u"ARAS", u"ARI", u"ARIKAN", u"ARSLAN", u"ASLAN", u"ASLANTAŞ",
    u"ATALAY", u"ATEŞ", u"ATICI", u"ATMACA", u"AVCI", u"AVŞAR", u"AYAN", u"AYAZ", u"AYDEMİR", u"AYDOĞDU",
    u"AYGÜN", u"AYVAZ", u"BABACAN", u"BAĞCI", u"BAKIR", u"BALCI", u"BALTA", u"BARAN", u"BARUT", u"BAŞARAN",
    u"BAŞKAYA", u"BATUR", u"BAYAR", u"BAYDAR", u"BAYKAL", u"BAYRAK", u"BAYRAKTAR", u"BEKTAŞ", u"BERBER",
    u"BİÇER", u"BİLGİÇ", u"BİLGİN", u"BİLİR", u"BİNGÖL", u"BOLAT", u"BOZ", u"BOZDAĞ", u"BOZKAYA", u"BOZKURT",
    u"BUDAK", u"BULUT", u"CEYHAN", u"COŞAR", u"ÇAKIR", u"ÇAKIROĞLU", u"ÇAKMAK", u"ÇALIK", u"ÇALIŞKAN", u"ÇAM",
    u"ÇAVUŞ", u"ÇAVUŞOĞLU", u"ÇAYIR", u"ÇELEBİ", u"ÇELİK", u"ÇETİNER", u"ÇETİNKAYA", u"ÇEVİK", u"ÇİFTÇİ",
    u"ÇİMEN", u"ÇINAR", u"ÇOBAN", u"ÇOLAK", u"DAĞ", u"DAĞDELEN", u"DALKILIÇ", u"DEDE", u"DEMİR", u"DEMİRBAŞ",
    u"DEMİRCİ", u"DEMİREL", u"DEMİRKAYA", u"DEMİRTAŞ", u"DİNÇ", u"DOĞRU", u"DÖNMEZ", u"DUMAN", u"DURMAZ",
    u"DURU", u"DÜNDAR", u"DÜZGÜN", u"EKER", u"EKİN", u"EKİNCİ", u"ERBAŞ", u"ERDOĞDU", u"ERGİN", u"ERGÜL",
    u"ERTAŞ", u"ERTÜRK", u"ERYILMAZ", u"ESEN", u"GEDİK", u"GENÇ", u"GEZER", u"GÖÇER", u"GÖÇMEN", u"GÖK",
    u"GÖKDEMİR", u"GÖKMEN", u"GÖKTAŞ", u"GÖKTÜRK", u"GÜÇLÜ", u"GÜLEÇ", u"GÜLTEKİN", u"GÜMÜŞ", u"GÜNDOĞDU",
    u"GÜNDÜZ", u"GÜNEŞ", u"GÜRBÜZ", u"GÜRSOY", u"GÜVENÇ", u"GÜZEL", u"HACIOĞLU", u"IŞIK", u"İNAN", u"İNCE",
    u"KAÇAR", u"KAÇMAZ", u"KAHRAMAN", u"KALAYCI", u"KALKAN", u"KANDEMİR", u"KAPLAN", u"KARA", u"KARAASLAN",
    u"KARABACAK", u"KARABULUT", u"KARACA", u"KARACAN", u"KARADAĞ", u"KARADENİZ", u"KARADUMAN", u"KARAGÖZ",
    u"KARAHAN", u"KARAKAŞ", u"KARAKAYA", u"KARAKOÇ", u"KARAKURT", u"KARAKUŞ", u"KARAMAN", u"KARAOĞLU",
    u"KARATAŞ", u"KARATEPE", u"KARTAL", u"KAVAK", u"KAYA", u"KAYGUSUZ", u"KAYNAK", u"KELEŞ", u"KESKİN",
    u"KILIÇ", u"KILIÇASLAN", u"KILINÇ", u"KIR", u"KIRAN", u"KIRMIZI", u"KIZIL", u"KOCA", u"KOCABAŞ",
    u"KOCAMAN", u"KOÇ", u"KOÇAK", u"KOÇER", u"KORKMAZ", u"KORKUT", u"KOYUNCU", u"KOZAN", u"KÖK", u"KÖROĞLU",
    u"KÖSE", u"KUL", u"KURT", u"KURTULUŞ", u"KURU", u"KUŞ", u"KUŞÇU", u"KUTLU", u"KÜÇÜK", u"MEMİŞ", u"OCAK",
    u"ODABAŞI", u"OKUR", u"OKUMUŞ", u"ORAL", u"ÖCAL", u"ÖKSÜZ", u"ÖNAL", u"ÖZAYDIN", u"ÖZBAY", u"ÖZBEK",
    u"ÖZÇELİK", u"ÖZDEMİR", u"ÖZDOĞAN", u"ÖZEL", u"ÖZEN", u"ÖZGÜL", u"ÖZKAYA", u"ÖZMEN", u"ÖZSOY", u"ÖZTÜRK",
    u"ÖZYURT", u"PARLAK", u"PEHLİVAN", u"PEKER", u"POLAT", u"POYRAZ", u"SAĞLAM", u"SALMAN", u"SANCAR",
    u"SARAÇ", u"SARI", u"SARIKAYA", u"SAYGILI", u"SAYIN", u"SERT", u"SOLAK", u"SOYLU", u"SOYSAL", u"SÖNMEZ",
    u"SÖZEN", u"SÜMER", u"ŞAHAN", u"ŞAŞMAZ", u"ŞEKER", u"ŞEN", u"ŞENSOY", u"ŞENTÜRK", u"ŞİMŞEK", u"TAN",
    u"TANRIVERDİ", u"TAŞ", u"TAŞÇI", u"TAŞDEMİR", u"TAŞKIN", u"TATAR", u"TERZİ", u"TOK", u"TOKGÖZ", u"TOPAL",
    u"TOPALOĞLU", u"TOPÇU", u"TOPRAK", u"TOSUN", u"TÜRK", u"TÜRKMEN", u"TÜRKOĞLU", u"TÜRKYILMAZ", u"TÜZÜN",
    u"UÇAN", u"UÇAR", u"ULUSOY", u"USLU", u"UYAR", u"UYGUN", u"UYSAL", u"UZUN", u"ÜNLÜ", u"ÜNVER", u"ÜSTÜN",
    u"ÜSTÜNDAĞ", u"VARDAR", u"YAĞCI", u"YALÇINKAYA", u"YAMAN", u"YANIK", u"YAPICI", u"YAZGAN", u"YAZICI",
    u"YEŞİL", u"YEŞİLYURT", u"YOLCU", u"YÖRÜK", u"YURDAKUL", u"YURT", u"YURTSEVER", u"YÜCE", u"ZENGİN",
    u"ZORLU", u"ÇİFTLİK", u"OĞUZTÜRK", u"KIRAÇ", u"AKINCI", u"KURTOĞLU", u"ÖZTEKİN", u"ÖZTÜRKMEN", u"SARIOĞLU",
    u"BAŞ", u"DURAK", u"ERKOÇ", u"GÖKALP", u"İLERİ", u"KARAGÜL", u"AYDOĞMUŞ", u"BAYSAL", u"BEYAZ", u"BOZOĞLU",
    u"ÇAKAL", u"DEMİRCAN", u"DİKMEN", u"DOĞANAY", u"ERCİYES", u"GÜNDOĞAN", u"GÜRLEK", u"KAYABAŞI", u"KOÇYİĞİT",
    u"KUZU", u"ÖZGEN", u"SEVİNDİK", u"TAŞTAN", u"TEKE", u"TUNCEL", u"UĞURLU", u"YILDIRIM", u"ŞAHBAZ",
    u"ÇAĞLAYAN", u"GÜNAYDIN", u"ALTUNTAŞ", u"YAVAŞ", u"KIYAK", u"ÜLGER",
};

// Provinces, with the short names and central-district names older cards print; then
// the districts province by province (a district name shared by two provinces
// stands once, under the first); then common neighbourhood and village names.
constexpr std::u16string_view kPlaceNames[] = {
    // Provinces.
    u"ADANA", u"ADIYAMAN", u"AFYONKARAHİSAR", u"AĞRI", u"AMASYA", u"ANKARA", u"ANTALYA", u"ARTVİN", u"AYDIN",
    u"BALIKESİR", u"BİLECİK", u"BİNGÖL", u"BİTLİS", u"BOLU", u"BURDUR", u"BURSA", u"ÇANAKKALE", u"ÇANKIRI",
    u"ÇORUM", u"DENİZLİ", u"DİYARBAKIR", u"EDİRNE", u"ELAZIĞ", u"ERZİNCAN", u"ERZURUM", u"ESKİŞEHİR",
    u"GAZİANTEP", u"GİRESUN", u"GÜMÜŞHANE", u"HAKKARİ", u"HATAY", u"ISPARTA", u"MERSİN", u"İSTANBUL", u"İZMİR",
    u"KARS", u"KASTAMONU", u"KAYSERİ", u"KIRKLARELİ", u"KIRŞEHİR", u"KOCAELİ", u"KONYA", u"KÜTAHYA",
    u"MALATYA", u"MANİSA", u"KAHRAMANMARAŞ", u"MARDİN", u"MUĞLA", u"MUŞ", u"NEVŞEHİR", u"NİĞDE", u"ORDU",
    u"RİZE", u"SAKARYA", u"SAMSUN", u"SİİRT", u"SİNOP", u"SİVAS", u"TEKİRDAĞ", u"TOKAT", u"TRABZON",
    u"TUNCELİ", u"ŞANLIURFA", u"UŞAK", u"VAN", u"YOZGAT", u"ZONGULDAK", u"AKSARAY", u"BAYBURT", u"KARAMAN",
    u"KIRIKKALE", u"BATMAN", u"ŞIRNAK", u"BARTIN", u"ARDAHAN", u"IĞDIR", u"YALOVA", u"KARABÜK", u"KİLİS",
    u"OSMANİYE", u"DÜZCE", u"AFYON", u"İÇEL", u"MARAŞ", u"URFA", u"ANTEP", u"İZMİT", u"ADAPAZARI", u"ANTAKYA",
    // Adana.
    u"SEYHAN", u"YÜREĞİR", u"ÇUKUROVA", u"SARIÇAM", u"CEYHAN", u"KOZAN", u"İMAMOĞLU", u"KARATAŞ", u"KARAİSALI",
    u"POZANTI", u"ALADAĞ", u"FEKE", u"SAİMBEYLİ", u"TUFANBEYLİ", u"YUMURTALIK",
    // Adıyaman.
    u"BESNİ", u"ÇELİKHAN", u"GERGER", u"GÖLBAŞI", u"KAHTA", u"SAMSAT", u"SİNCİK", u"TUT",
    // Afyonkarahisar.
    u"BAŞMAKÇI", u"BAYAT", u"BOLVADİN", u"ÇAY", u"ÇOBANLAR", u"DAZKIRI", u"DİNAR", u"EMİRDAĞ", u"EVCİLER",
    u"HOCALAR", u"İHSANİYE", u"İSCEHİSAR", u"KIZILÖREN", u"SANDIKLI", u"SİNANPAŞA", u"SULTANDAĞI", u"ŞUHUT",
    // Ağrı.
    u"DİYADİN", u"DOĞUBAYAZIT", u"ELEŞKİRT", u"HAMUR", u"PATNOS", u"TAŞLIÇAY", u"TUTAK",
    // Amasya.
    u"GÖYNÜCEK", u"GÜMÜŞHACIKÖY", u"HAMAMÖZÜ", u"MERZİFON", u"SULUOVA", u"TAŞOVA",
    // Ankara.
    u"ALTINDAĞ", u"AYAŞ", u"BALA", u"BEYPAZARI", u"ÇAMLIDERE", u"ÇANKAYA", u"ÇUBUK", u"ELMADAĞ", u"GÜDÜL",
    u"HAYMANA", u"KALECİK", u"KIZILCAHAMAM", u"NALLIHAN", u"POLATLI", u"ŞEREFLİKOÇHİSAR", u"YENİMAHALLE",
    u"KEÇİÖREN", u"MAMAK", u"SİNCAN", u"KAZAN", u"KAHRAMANKAZAN", u"AKYURT", u"ETİMESGUT", u"EVREN",
    u"PURSAKLAR",
    // Antalya.
    u"AKSEKİ", u"ALANYA", u"ELMALI", u"FİNİKE", u"GAZİPAŞA", u"GÜNDOĞMUŞ", u"KAŞ", u"KORKUTELİ", u"KUMLUCA",
    u"MANAVGAT", u"SERİK", u"DEMRE", u"İBRADI", u"KEMER", u"AKSU", u"DÖŞEMEALTI", u"KEPEZ", u"KONYAALTI",
    u"MURATPAŞA",
    // Artvin.
    u"ARDANUÇ", u"ARHAVİ", u"BORÇKA", u"HOPA", u"ŞAVŞAT", u"YUSUFELİ", u"MURGUL",
    // Aydın.
    u"BOZDOĞAN", u"ÇİNE", u"GERMENCİK", u"KARACASU", u"KOÇARLI", u"KUŞADASI", u"KUYUCAK", u"NAZİLLİ", u"SÖKE",
    u"SULTANHİSAR", u"YENİPAZAR", u"BUHARKENT", u"İNCİRLİOVA", u"KARPUZLU", u"KÖŞK", u"DİDİM", u"EFELER",
    // Balıkesir.
    u"AYVALIK", u"BALYA", u"BANDIRMA", u"BİGADİÇ", u"BURHANİYE", u"DURSUNBEY", u"EDREMİT", u"ERDEK", u"GÖNEN",
    u"HAVRAN", u"İVRİNDİ", u"KEPSUT", u"MANYAS", u"SAVAŞTEPE", u"SINDIRGI", u"SUSURLUK", u"MARMARA", u"GÖMEÇ",
    u"ALTIEYLÜL", u"KARESİ",
    // Bilecik.
    u"BOZÜYÜK", u"GÖLPAZARI", u"OSMANELİ", u"PAZARYERİ", u"SÖĞÜT", u"İNHİSAR",
    // Bingöl.
    u"GENÇ", u"KARLIOVA", u"KİĞI", u"SOLHAN", u"ADAKLI", u"YAYLADERE", u"YEDİSU",
    // Bitlis.
    u"ADİLCEVAZ", u"AHLAT", u"HİZAN", u"MUTKİ", u"TATVAN", u"GÜROYMAK",
    // Bolu.
    u"DÖRTDİVAN", u"GEREDE", u"GÖYNÜK", u"KIBRISCIK", u"MENGEN", u"MUDURNU", u"SEBEN", u"YENİÇAĞA",
    // Burdur.
    u"AĞLASUN", u"BUCAK", u"GÖLHİSAR", u"TEFENNİ", u"YEŞİLOVA", u"KARAMANLI", u"ALTINYAYLA", u"ÇAVDIR",
    u"ÇELTİKÇİ",
    // Bursa.
    u"GEMLİK", u"İNEGÖL", u"İZNİK", u"KARACABEY", u"KELES", u"MUDANYA", u"MUSTAFAKEMALPAŞA", u"ORHANELİ",
    u"ORHANGAZİ", u"YENİŞEHİR", u"BÜYÜKORHAN", u"HARMANCIK", u"NİLÜFER", u"OSMANGAZİ", u"YILDIRIM", u"GÜRSU",
    u"KESTEL",
    // Çanakkale.
    u"AYVACIK", u"BAYRAMİÇ", u"BİGA", u"BOZCAADA", u"ÇAN", u"ECEABAT", u"EZİNE", u"GELİBOLU", u"GÖKÇEADA",
    u"LAPSEKİ", u"YENİCE",
    // Çankırı.
    u"ATKARACALAR", u"ÇERKEŞ", u"ELDİVAN", u"ILGAZ", u"KURŞUNLU", u"ORTA", u"ŞABANÖZÜ", u"YAPRAKLI", u"KORGUN",
    u"KIZILIRMAK", u"BAYRAMÖREN",
    // Çorum.
    u"ALACA", u"İSKİLİP", u"KARGI", u"MECİTÖZÜ", u"ORTAKÖY", u"OSMANCIK", u"SUNGURLU", u"BOĞAZKALE",
    u"UĞURLUDAĞ", u"DODURGA", u"LAÇİN", u"OĞUZLAR",
    // Denizli.
    u"ACIPAYAM", u"BULDAN", u"ÇAL", u"ÇAMELİ", u"ÇARDAK", u"ÇİVRİL", u"GÜNEY", u"KALE", u"SARAYKÖY", u"TAVAS",
    u"BABADAĞ", u"BEKİLLİ", u"HONAZ", u"SERİNHİSAR", u"BAKLAN", u"BEYAĞAÇ", u"BOZKURT", u"MERKEZEFENDİ",
    u"PAMUKKALE",
    // Diyarbakır.
    u"BİSMİL", u"ÇERMİK", u"ÇINAR", u"ÇÜNGÜŞ", u"DİCLE", u"ERGANİ", u"HANİ", u"HAZRO", u"KULP", u"LİCE",
    u"SİLVAN", u"EĞİL", u"KOCAKÖY", u"BAĞLAR", u"KAYAPINAR", u"SUR",
    // Edirne.
    u"ENEZ", u"HAVSA", u"İPSALA", u"KEŞAN", u"LALAPAŞA", u"MERİÇ", u"UZUNKÖPRÜ", u"SÜLOĞLU",
    // Elazığ.
    u"AĞIN", u"BASKİL", u"KARAKOÇAN", u"KEBAN", u"MADEN", u"PALU", u"SİVRİCE", u"ARICAK", u"KOVANCILAR",
    u"ALACAKAYA",
    // Erzincan.
    u"ÇAYIRLI", u"İLİÇ", u"KEMAH", u"KEMALİYE", u"REFAHİYE", u"TERCAN", u"OTLUKBELİ",
    // Erzurum.
    u"AŞKALE", u"ÇAT", u"HINIS", u"HORASAN", u"İSPİR", u"KARAYAZI", u"NARMAN", u"OLTU", u"OLUR", u"PASİNLER",
    u"ŞENKAYA", u"TEKMAN", u"TORTUM", u"KARAÇOBAN", u"UZUNDERE", u"PAZARYOLU", u"KÖPRÜKÖY", u"AZİZİYE",
    u"PALANDÖKEN", u"YAKUTİYE",
    // Eskişehir.
    u"ÇİFTELER", u"MAHMUDİYE", u"MİHALIÇÇIK", u"SARICAKAYA", u"SEYİTGAZİ", u"SİVRİHİSAR", u"ALPU",
    u"BEYLİKOVA", u"İNÖNÜ", u"GÜNYÜZÜ", u"HAN", u"MİHALGAZİ", u"ODUNPAZARI", u"TEPEBAŞI",
    // Gaziantep.
    u"ARABAN", u"İSLAHİYE", u"NİZİP", u"OĞUZELİ", u"YAVUZELİ", u"ŞAHİNBEY", u"ŞEHİTKAMİL", u"KARKAMIŞ",
    u"NURDAĞI",
    // Giresun.
    u"ALUCRA", u"BULANCAK", u"DERELİ", u"ESPİYE", u"EYNESİL", u"GÖRELE", u"KEŞAP", u"ŞEBİNKARAHİSAR",
    u"TİREBOLU", u"PİRAZİZ", u"YAĞLIDERE", u"ÇANAKÇI", u"GÜCE", u"DOĞANKENT", u"ÇAMOLUK",
    // Gümüşhane.
    u"KELKİT", u"ŞİRAN", u"TORUL", u"KÖSE", u"KÜRTÜN",
    // Hakkari.
    u"ÇUKURCA", u"ŞEMDİNLİ", u"YÜKSEKOVA", u"DERECİK",
    // Hatay.
    u"ALTINÖZÜ", u"DÖRTYOL", u"HASSA", u"İSKENDERUN", u"KIRIKHAN", u"REYHANLI", u"SAMANDAĞ", u"YAYLADAĞI",
    u"ERZİN", u"BELEN", u"KUMLU", u"ARSUZ", u"DEFNE", u"PAYAS",
    // Isparta.
    u"ATABEY", u"EĞİRDİR", u"GELENDOST", u"KEÇİBORLU", u"SENİRKENT", u"SÜTÇÜLER", u"ŞARKİKARAAĞAÇ",
    u"ULUBORLU", u"YALVAÇ", u"YENİŞARBADEMLİ",
    // Mersin.
    u"ANAMUR", u"ERDEMLİ", u"GÜLNAR", u"MUT", u"SİLİFKE", u"TARSUS", u"AYDINCIK", u"BOZYAZI", u"ÇAMLIYAYLA",
    u"AKDENİZ", u"MEZİTLİ", u"TOROSLAR",
    // İstanbul.
    u"ADALAR", u"ARNAVUTKÖY", u"ATAŞEHİR", u"AVCILAR", u"BAĞCILAR", u"BAHÇELİEVLER", u"BAKIRKÖY",
    u"BAŞAKŞEHİR", u"BAYRAMPAŞA", u"BEŞİKTAŞ", u"BEYKOZ", u"BEYLİKDÜZÜ", u"BEYOĞLU", u"BÜYÜKÇEKMECE",
    u"ÇATALCA", u"ÇEKMEKÖY", u"ESENLER", u"ESENYURT", u"EYÜP", u"EYÜPSULTAN", u"FATİH", u"GAZİOSMANPAŞA",
    u"GÜNGÖREN", u"KADIKÖY", u"KAĞITHANE", u"KARTAL", u"KÜÇÜKÇEKMECE", u"MALTEPE", u"PENDİK", u"SANCAKTEPE",
    u"SARIYER", u"SİLİVRİ", u"SULTANBEYLİ", u"SULTANGAZİ", u"ŞİLE", u"ŞİŞLİ", u"TUZLA", u"ÜMRANİYE",
    u"ÜSKÜDAR", u"ZEYTİNBURNU", u"EMİNÖNÜ",
    // İzmir.
    u"ALİAĞA", u"BAYINDIR", u"BERGAMA", u"BORNOVA", u"ÇEŞME", u"DİKİLİ", u"FOÇA", u"KARABURUN", u"KARŞIYAKA",
    u"KEMALPAŞA", u"KINIK", u"KİRAZ", u"MENEMEN", u"ÖDEMİŞ", u"SEFERİHİSAR", u"SELÇUK", u"TİRE", u"TORBALI",
    u"URLA", u"BEYDAĞ", u"BUCA", u"KONAK", u"MENDERES", u"BALÇOVA", u"ÇİĞLİ", u"GAZİEMİR", u"NARLIDERE",
    u"GÜZELBAHÇE", u"BAYRAKLI", u"KARABAĞLAR",
    // Kars.
    u"ARPAÇAY", u"DİGOR", u"KAĞIZMAN", u"SARIKAMIŞ", u"SELİM", u"SUSUZ", u"AKYAKA",
    // Kastamonu.
    u"ABANA", u"ARAÇ", u"AZDAVAY", u"CİDE", u"ÇATALZEYTİN", u"DADAY", u"DEVREKANİ", u"İNEBOLU", u"KÜRE",
    u"TAŞKÖPRÜ", u"TOSYA", u"İHSANGAZİ", u"PINARBAŞI", u"ŞENPAZAR", u"AĞLI", u"DOĞANYURT", u"HANÖNÜ",
    u"SEYDİLER",
    // Kayseri.
    u"BÜNYAN", u"DEVELİ", u"FELAHİYE", u"İNCESU", u"SARIOĞLAN", u"SARIZ", u"TOMARZA", u"YAHYALI",
    u"YEŞİLHİSAR", u"AKKIŞLA", u"TALAS", u"KOCASİNAN", u"MELİKGAZİ", u"HACILAR", u"ÖZVATAN",
    // Kırklareli.
    u"BABAESKİ", u"DEMİRKÖY", u"KOFÇAZ", u"LÜLEBURGAZ", u"PEHLİVANKÖY", u"PINARHİSAR", u"VİZE",
    // Kırşehir.
    u"ÇİÇEKDAĞI", u"KAMAN", u"MUCUR", u"AKPINAR", u"AKÇAKENT", u"BOZTEPE",
    // Kocaeli.
    u"GEBZE", u"GÖLCÜK", u"KANDIRA", u"KARAMÜRSEL", u"KÖRFEZ", u"DERİNCE", u"BAŞİSKELE", u"ÇAYIROVA",
    u"DARICA", u"DİLOVASI", u"KARTEPE",
    // Konya.
    u"AKŞEHİR", u"BEYŞEHİR", u"BOZKIR", u"CİHANBEYLİ", u"ÇUMRA", u"DOĞANHİSAR", u"EREĞLİ", u"HADİM", u"ILGIN",
    u"KADINHANI", u"KARAPINAR", u"KULU", u"SARAYÖNÜ", u"SEYDİŞEHİR", u"YUNAK", u"AKÖREN", u"ALTINEKİN",
    u"DEREBUCAK", u"HÜYÜK", u"KARATAY", u"MERAM", u"SELÇUKLU", u"TAŞKENT", u"AHIRLI", u"ÇELTİK", u"DERBENT",
    u"EMİRGAZİ", u"GÜNEYSINIR", u"HALKAPINAR", u"TUZLUKÇU", u"YALIHÜYÜK",
    // Kütahya.
    u"ALTINTAŞ", u"DOMANİÇ", u"EMET", u"GEDİZ", u"SİMAV", u"TAVŞANLI", u"ASLANAPA", u"DUMLUPINAR", u"HİSARCIK",
    u"ŞAPHANE", u"ÇAVDARHİSAR", u"PAZARLAR",
    // Malatya.
    u"AKÇADAĞ", u"ARAPGİR", u"ARGUVAN", u"DARENDE", u"DOĞANŞEHİR", u"HEKİMHAN", u"PÜTÜRGE", u"YEŞİLYURT",
    u"BATTALGAZİ", u"DOĞANYOL", u"KULUNCAK", u"YAZIHAN",
    // Manisa.
    u"AKHİSAR", u"ALAŞEHİR", u"DEMİRCİ", u"GÖRDES", u"KIRKAĞAÇ", u"KULA", u"SALİHLİ", u"SARIGÖL", u"SARUHANLI",
    u"SELENDİ", u"SOMA", u"TURGUTLU", u"AHMETLİ", u"GÖLMARMARA", u"KÖPRÜBAŞI", u"ŞEHZADELER", u"YUNUSEMRE",
    // Kahramanmaraş.
    u"AFŞİN", u"ANDIRIN", u"ELBİSTAN", u"GÖKSUN", u"PAZARCIK", u"TÜRKOĞLU", u"ÇAĞLAYANCERİT", u"EKİNÖZÜ",
    u"NURHAK", u"DULKADİROĞLU", u"ONİKİŞUBAT",
    // Mardin.
    u"DERİK", u"KIZILTEPE", u"MAZIDAĞI", u"MİDYAT", u"NUSAYBİN", u"ÖMERLİ", u"SAVUR", u"DARGEÇİT", u"YEŞİLLİ",
    u"ARTUKLU",
    // Muğla.
    u"BODRUM", u"DATÇA", u"FETHİYE", u"KÖYCEĞİZ", u"MARMARİS", u"MİLAS", u"ULA", u"YATAĞAN", u"DALAMAN",
    u"ORTACA", u"KAVAKLIDERE", u"MENTEŞE", u"SEYDİKEMER",
    // Muş.
    u"BULANIK", u"MALAZGİRT", u"VARTO", u"HASKÖY", u"KORKUT",
    // Nevşehir.
    u"AVANOS", u"DERİNKUYU", u"GÜLŞEHİR", u"HACIBEKTAŞ", u"KOZAKLI", u"ÜRGÜP", u"ACIGÖL",
    // Niğde.
    u"BOR", u"ÇAMARDI", u"ULUKIŞLA", u"ALTUNHİSAR", u"ÇİFTLİK",
    // Ordu.
    u"AKKUŞ", u"AYBASTI", u"FATSA", u"GÖLKÖY", u"KORGAN", u"KUMRU", u"MESUDİYE", u"PERŞEMBE", u"ULUBEY",
    u"ÜNYE", u"GÜLYALI", u"GÜRGENTEPE", u"ÇAMAŞ", u"ÇATALPINAR", u"ÇAYBAŞI", u"İKİZCE", u"KABADÜZ", u"KABATAŞ",
    u"ALTINORDU",
    // Rize.
    u"ARDEŞEN", u"ÇAMLIHEMŞİN", u"ÇAYELİ", u"FINDIKLI", u"İKİZDERE", u"KALKANDERE", u"PAZAR", u"GÜNEYSU",
    u"DEREPAZARI", u"HEMŞİN", u"İYİDERE",
    // Sakarya.
    u"AKYAZI", u"GEYVE", u"HENDEK", u"KARASU", u"KAYNARCA", u"SAPANCA", u"KOCAALİ", u"PAMUKOVA", u"TARAKLI",
    u"FERİZLİ", u"KARAPÜRÇEK", u"SÖĞÜTLÜ", u"ARİFİYE", u"ERENLER", u"SERDİVAN",
    // Samsun.
    u"ALAÇAM", u"BAFRA", u"ÇARŞAMBA", u"HAVZA", u"KAVAK", u"LADİK", u"TERME", u"VEZİRKÖPRÜ", u"ASARCIK",
    u"ONDOKUZMAYIS", u"SALIPAZARI", u"TEKKEKÖY", u"YAKAKENT", u"ATAKUM", u"CANİK", u"İLKADIM",
    // Siirt.
    u"BAYKAN", u"ERUH", u"KURTALAN", u"PERVARİ", u"ŞİRVAN", u"TİLLO",
    // Sinop.
    u"AYANCIK", u"BOYABAT", u"DURAĞAN", u"ERFELEK", u"GERZE", u"TÜRKELİ", u"DİKMEN", u"SARAYDÜZÜ",
    // Sivas.
    u"DİVRİĞİ", u"GEMEREK", u"GÜRÜN", u"HAFİK", u"İMRANLI", u"KANGAL", u"KOYULHİSAR", u"SUŞEHRİ", u"ŞARKIŞLA",
    u"YILDIZELİ", u"ZARA", u"AKINCILAR", u"DOĞANŞAR", u"GÖLOVA", u"ULAŞ",
    // Tekirdağ.
    u"ÇERKEZKÖY", u"ÇORLU", u"HAYRABOLU", u"MALKARA", u"MURATLI", u"SARAY", u"ŞARKÖY", u"MARMARAEREĞLİSİ",
    u"ERGENE", u"KAPAKLI", u"SÜLEYMANPAŞA",
    // Tokat.
    u"ALMUS", u"ARTOVA", u"ERBAA", u"NİKSAR", u"REŞADİYE", u"TURHAL", u"ZİLE", u"BAŞÇİFTLİK", u"SULUSARAY",
    // Trabzon.
    u"AKÇAABAT", u"ARAKLI", u"ARSİN", u"ÇAYKARA", u"MAÇKA", u"OF", u"SÜRMENE", u"TONYA", u"VAKFIKEBİR",
    u"YOMRA", u"BEŞİKDÜZÜ", u"ŞALPAZARI", u"ÇARŞIBAŞI", u"DERNEKPAZARI", u"DÜZKÖY", u"HAYRAT", u"ORTAHİSAR",
    // Tunceli.
    u"ÇEMİŞGEZEK", u"HOZAT", u"MAZGİRT", u"NAZIMİYE", u"OVACIK", u"PERTEK", u"PÜLÜMÜR",
    // Şanlıurfa.
    u"AKÇAKALE", u"BİRECİK", u"BOZOVA", u"CEYLANPINAR", u"HALFETİ", u"HİLVAN", u"SİVEREK", u"SURUÇ",
    u"VİRANŞEHİR", u"HARRAN", u"EYYÜBİYE", u"HALİLİYE", u"KARAKÖPRÜ",
    // Uşak.
    u"BANAZ", u"EŞME", u"KARAHALLI", u"SİVASLI",
    // Van.
    u"BAŞKALE", u"ÇATAK", u"ERCİŞ", u"GEVAŞ", u"GÜRPINAR", u"MURADİYE", u"ÖZALP", u"BAHÇESARAY", u"ÇALDIRAN",
    u"İPEKYOLU", u"TUŞBA",
    // Yozgat.
    u"AKDAĞMADENİ", u"BOĞAZLIYAN", u"ÇAYIRALAN", u"ÇEKEREK", u"SARIKAYA", u"SORGUN", u"ŞEFAATLİ", u"YERKÖY",
    u"KADIŞEHRİ", u"SARAYKENT", u"ÇANDIR",
    // Zonguldak.
    u"ALAPLI", u"ÇAYCUMA", u"DEVREK", u"GÖKÇEBEY", u"KİLİMLİ", u"KOZLU",
    // Aksaray.
    u"AĞAÇÖREN", u"GÜZELYURT", u"SARIYAHŞİ", u"ESKİL", u"GÜLAĞAÇ", u"SULTANHANI",
    // Bayburt.
    u"AYDINTEPE", u"DEMİRÖZÜ",
    // Karaman.
    u"ERMENEK", u"AYRANCI", u"KAZIMKARABEKİR", u"BAŞYAYLA", u"SARIVELİLER",
    // Kırıkkale.
    u"DELİCE", u"KESKİN", u"SULAKYURT", u"BAHŞİLİ", u"BALIŞEYH", u"ÇELEBİ", u"KARAKEÇİLİ", u"YAHŞİHAN",
    // Batman.
    u"BEŞİRİ", u"GERCÜŞ", u"KOZLUK", u"SASON", u"HASANKEYF",
    // Şırnak.
    u"BEYTÜŞŞEBAP", u"CİZRE", u"İDİL", u"SİLOPİ", u"ULUDERE", u"GÜÇLÜKONAK",
    // Bartın.
    u"AMASRA", u"KURUCAŞİLE", u"ULUS",
    // Ardahan.
    u"ÇILDIR", u"GÖLE", u"HANAK", u"POSOF", u"DAMAL",
    // Iğdır.
    u"ARALIK", u"TUZLUCA", u"KARAKOYUNLU",
    // Yalova.
    u"ALTINOVA", u"ARMUTLU", u"ÇINARCIK", u"ÇİFTLİKKÖY", u"TERMAL",
    // Karabük.
    u"EFLANİ", u"ESKİPAZAR", u"SAFRANBOLU",
    // Kilis.
    u"ELBEYLİ", u"MUSABEYLİ", u"POLATELİ",
    // Osmaniye.
    u"BAHÇE", u"KADİRLİ", u"DÜZİÇİ", u"HASANBEYLİ", u"SUMBAS", u"TOPRAKKALE",
    // Düzce.
    u"AKÇAKOCA", u"CUMAYERİ", u"ÇİLİMLİ", u"GÖLYAKA", u"GÜMÜŞOVA", u"KAYNAŞLI", u"YIĞILCA",
    // Neighbourhoods, villages and the words printed with them.
    u"CUMHURİYET", u"ATATÜRK", u"İSTİKLAL", u"YENİ", u"MERKEZ", u"MERKEZİ", u"HÜRRİYET", u"ZAFER", u"KURTULUŞ",
    u"MEVLANA", u"BARBAROS", u"KÜLTÜR", u"GÜLTEPE", u"YILDIZTEPE", u"YEŞİLTEPE", u"KOŞUYOLU", u"GÜZELYALI",
    u"ÇAMLICA", u"ÇAMLIK", u"BAĞLARBAŞI", u"YAVUZSELİM", u"YENİDOĞAN", u"ESENTEPE", u"İSMETPAŞA", u"FEVZİPAŞA",
    u"FEVZİÇAKMAK", u"MİMARSİNAN", u"ŞEHİTLER", u"GAZİ", u"ÇARŞI", u"KOCATEPE", u"YENİKÖY", u"AKTEPE",
    u"ALTINTEPE", u"ATAKÖY", u"AYDINLIKEVLER", u"BAHÇELİ", u"BAHÇECİK", u"BALGAT", u"BARIŞ", u"BEŞEVLER",
    u"BOSTANCI", u"BOSTANLI", u"BÜYÜKDERE", u"CEBECİ", u"ÇAMLIBEL", u"ÇAMLITEPE", u"ÇINARLI", u"DEMETEVLER",
    u"DEREBOYU", u"DEREKÖY", u"EMEK", u"ERENKÖY", u"ESENKENT", u"ESENEVLER", u"FIRAT", u"GÖKTEPE", u"GÜLBAHÇE",
    u"GÜNEŞLİ", u"GÜNDOĞDU", u"GÜZELTEPE", u"HAMİDİYE", u"HASANPAŞA", u"İSKELE", u"İSTASYON", u"KALEİÇİ",
    u"KARAAĞAÇ", u"KARADENİZ", u"KARAKÖY", u"KAVAKLI", u"KAYABAŞI", u"KIZILAY", u"KIZILTOPRAK",
    u"KOCAMUSTAFAPAŞA", u"KÖPRÜLÜ", u"KUVAYİMİLLİYE", u"LEVENT", u"MEŞRUTİYET", u"MİLLET", u"MODA",
    u"NAMIKKEMAL", u"PİYALEPAŞA", u"SELAMİÇEŞME", u"SEYRANTEPE", u"SOĞUKSU", u"SUADİYE", u"SULTANTEPE",
    u"ŞİRİNEVLER", u"ŞİRİNYALI", u"UMURBEY", u"YAKACIK", u"YALI", u"YAYLA", u"YENİKENT", u"YEŞİLKÖY",
    u"YILDIZ", u"ZEYTİNLİK", u"VATAN", u"İNKILAP", u"ALPARSLAN", u"ERTUĞRULGAZİ", u"MEHMETÇİK", u"MEHMETAKİF",
    u"HIZIRBEY", u"ŞEHREMİNİ", u"TOPKAPI", u"KASIMPAŞA", u"FERİKÖY", u"NİŞANTAŞI", u"TEŞVİKİYE",
    u"MECİDİYEKÖY", u"ETİLER", u"BEBEK", u"KANDİLLİ", u"ÇENGELKÖY", u"BEYLERBEYİ", u"KUZGUNCUK", u"ACIBADEM",
    u"FENERBAHÇE", u"GÖZTEPE", u"CADDEBOSTAN", u"İÇERENKÖY", u"KOZYATAĞI", u"FLORYA", u"MERTER", u"CİHANGİR",
    u"AŞAĞI", u"YUKARI", u"KÖY", u"KÖYÜ", u"MAHALLE", u"MAHALLESİ", u"AŞAĞIKÖY", u"YUKARIKÖY", u"KIZILCA",
    u"SOĞUKPINAR", u"SARIKÖY", u"AKKÖY", u"ÇAMKÖY", u"YAZIKÖY", u"BAHÇEKAPI", u"HACIBAYRAM", u"HİSAR",
    u"ZAFERTEPE", u"ESKİ", u"YEŞİL", u"BAĞLICA", u"ATAKENT", u"YENİKAPI", u"SAMATYA", u"KUMKAPI",
    u"CANKURTARAN", u"SULTANAHMET", u"BEYAZIT", u"ZEYREK", u"FENER", u"BALAT", u"AYVANSARAY", u"SÜTLÜCE",
    u"OKMEYDANI", u"HALKALI", u"SEFAKÖY", u"İKİTELLİ", u"YENİBOSNA", u"ÇİFTEHAVUZLAR", u"KÜÇÜKYALI",
    u"İDEALTEPE", u"ALTAYÇEŞME", u"ZÜMRÜTEVLER", u"SOĞANLIK", u"GÜLSUYU", u"AYDINEVLER", u"FERHATPAŞA",
    u"İÇMELER", u"YAKUPLU", u"KIRAÇ", u"YEŞİLKENT",
};

constexpr std::u16string_view kMaritalStates[] = {
    u"EVLİ", u"BEKAR", u"DUL", u"BOŞANMIŞ",
};

// Both the older and the current spelling of "Christian".
constexpr std::u16string_view kReligions[] = {
    u"İSLAM", u"MÜSLÜMAN", u"HIRİSTİYAN", u"HRİSTİYAN", u"MUSEVİ", u"YAHUDİ", u"BUDİST", u"HİNDU", u"ORTODOKS",
    u"KATOLİK", u"PROTESTAN", u"SÜRYANİ", u"YEZİDİ",
};

// The words of the reasons an identity card is issued for.
constexpr std::u16string_view kIssueReasons[] = {
    u"ÇOĞALTMA", u"KAYIP", u"ZAYİ", u"DEĞİŞİKLİK", u"DEĞİŞİKLİĞİ", u"DEĞİŞTİRME", u"YENİLEME", u"YENİ", u"DOĞUM", u"EVLENME",
    u"BOŞANMA", u"İLK", u"DEFA", u"NÜFUS", u"CÜZDAN", u"CÜZDANI", u"TAHRİBAT", u"YIPRANMA", u"TASHİH",
    u"DÜZELTME", u"TESCİL", u"KAYIT", u"SOYADI",
};

}  // namespace

std::vector<std::u16string_view> LexiconEntries(Lexicon lexicon) {
  switch (lexicon) {
    case Lexicon::kPersonNames: {
      std::vector<std::u16string_view> names(std::begin(kGivenNames), std::end(kGivenNames));
      names.insert(names.end(), std::begin(kSurnames), std::end(kSurnames));
      return names;
    }
    case Lexicon::kPlaceNames: return {std::begin(kPlaceNames), std::end(kPlaceNames)};
    case Lexicon::kMaritalStatus: return {std::begin(kMaritalStates), std::end(kMaritalStates)};
    case Lexicon::kReligion: return {std::begin(kReligions), std::end(kReligions)};
    case Lexicon::kIssueReason: return {std::begin(kIssueReasons), std::end(kIssueReasons)};
  }
  return {};
}
