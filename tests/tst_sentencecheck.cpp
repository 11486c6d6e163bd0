// Checking a learner's sentence: about a hundred sentences over all twelve tenses, half
// right (no finding, the sentence as written) and half with one typical mistake each (that
// finding and the mended sentence); a sentence joined on a page checked by the page's
// tense; and input that must not break the check.
#include "bundledrows.h"
#include "englishoracles.h"
#include "linkparser.h"
#include "sentencecheck.h"

#include <QElapsedTimer>
#include <QtTest>

using english::checkSentence;
using testsupport::bundled;

namespace {

const char *const kRightSentences[] = {
    "She reads a book in the garden.",
    "I will call you at eight tomorrow.",
    "I read books every day.",
    "Do you like apples?",
    "Does she work here?",
    "They don't drink coffee.",
    "Where do you live?",
    "Ahmet and Zeynep play in the street.",
    "The children sleep at night.",
    "She is reading the letter now.",
    "Are you watching television?",
    "I am not sleeping.",
    "What are they eating?",
    "We are walking in the garden.",
    "I saw the film yesterday.",
    "Did you see my friend?",
    "He didn't go to school.",
    "She wrote a letter to her mother.",
    "Why did you open the door?",
    "I was reading a book.",
    "They weren't playing in the garden.",
    "Were you sleeping at night?",
    "What was she doing?",
    "I have finished the work.",
    "She hasn't eaten the apple.",
    "Have you ever seen a lion?",
    "He has never drunk coffee.",
    "I have been working here for two years.",
    "How long have you been waiting?",
    "She hasn't been sleeping well.",
    "I had written the letter.",
    "Had they finished the work?",
    "She hadn't seen the film.",
    "I had been working in the garden.",
    "What had you been doing?",
    "We will go to school tomorrow.",
    "Will you open the window?",
    "I won't drink coffee.",
    "They will be watching television tonight.",
    "Will you be sleeping at night?",
    "I will have finished the work tomorrow.",
    "Will they have arrived?",
    "I will have been working for two hours.",
    "What will they have been doing?",
    "I have an apple.",
    "She is a university student.",
    "He waited for an hour.",
    "It is an honest answer.",
    "I don't know anything.",
    "She's reading a book.",
    "Who is reading the book?",
    "He is free.",
    "The book was written by him.",
    // The orders learners type, and sentences that look wrong but are right.
    "Yesterday I went to school.",
    "Last week, my brother bought a new car.",
    "By Friday she will have finished the report.",
    "Tomorrow he will have written a book.",
    "At ten o'clock I was sleeping.",
    "He is carefully throwing the ball now.",
    "She has already eaten her breakfast.",
    "They are always talking in class.",
    "Zeynep's already read a book.",
    "I'd not worked there before.",
    "I'd like a cup of tea.",
    "She's been working since 8:30.",
    "He's gone home, hasn't he?",
    "Has he ever been to London?",
    "I had had breakfast before I left.",
    "We had lunch at 12:15.",
    "Who will help you?",
    "What happened yesterday?",
    "Which red book are you reading?",
    "How many apples did you buy?",
    "There are two cats in the kitchen.",
    "There was a problem with the car.",
    "It is raining again.",
    "It snowed all night.",
    "She used to play tennis.",
    "You should see a doctor.",
    "The boys play football on Sundays.",
    "My boss read the letter yesterday.",
    "The people in this city are friendly.",
    "My sister and I are students.",
    "Ahmet and Zeynep live in Izmir.",
    "The film is boring.",
    "I know the answer.",
    "She was reading when I came in.",
    "I have lived here for two years.",
    "They have been waiting since Monday.",
    "Blorp zibbed the ball.",
    "Please close the door.",
    "Look! It's snowing.",
    "Wait for me here.",
    "Don't be late!",
    "She is a nurse.",
    "The books on the table are mine.",
    "Can never drinks coffee after 6 p.m.",
    "By 2030, Can will have finished school.",
    "Who lives here?",
    "Which bus goes to the station?",
    "Are there any apples in the bag?",
    "The man who lives next door is a doctor.",
    "If it rains, we will stay at home.",
    "I don't know if he will come.",
    "He's come home.",
    "Hello. My name is Ali.",
    "I met Dr. Smith at 6 p.m. yesterday.",
    "We had lunch.",
    "By the end of this month, Elif will have saved enough money.",
    "Had you been studying English for long before you came to London?",
    "I have swimming lessons on Monday.",
    "Prices are rising every month.",
    "At 7 a.m. tomorrow, the students will be sitting their exam.",
    "I don't know where she lives.",
    "Do you know what time it is?",
    "She worked as a nurse.",
    "It won't rain tomorrow, will it?",
    "I have already finished.",
    "She had finished it already.",
    "By next June, Peter will have worked here for ten years.",
    "Please turn off your phones during the exam.",
    "Will you be needing a taxi after the concert?",
    "The new shopping centre will open on 1 June.",
    "We have been married for ten years.",
    "I could hardly see.",
    "By 6 p.m., Helen will have cooked everything for the party.",
    "If it's sunny, we'll have lunch in the garden.",
    "We had a big lunch.",
};

struct Mistake {
    const char *sentence;
    const char *finding;
    const char *mended;
};

const Mistake kMistakes[] = {
    {"I reads a book.", "Geniş zamanda “I” öznesiyle fiil “read” olur, “reads” değil.", "I read a book."},
    {"He watch television every day.", "Geniş zamanda “He” öznesiyle fiil “watches” olur, “watch” değil.",
     "He watches television every day."},
    {"The baby cry at night.", "Geniş zamanda “The baby” öznesiyle fiil “cries” olur, “cry” değil.",
     "The baby cries at night."},
    {"She go to school by bus.", "Geniş zamanda “She” öznesiyle fiil “goes” olur, “go” değil.",
     "She goes to school by bus."},
    {"The children plays in the street.", "Geniş zamanda “The children” öznesiyle fiil “play” olur, “plays” değil.",
     "The children play in the street."},
    {"She don't like apples.", "“She” öznesiyle “do” değil “does” kullanılır.", "She doesn't like apples."},
    {"Does she reads books?", "“does” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “read”, “reads” değil.",
     "Does she read books?"},
    {"He doesn't works here.", "“does” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “work”, “works” değil.",
     "He doesn't work here."},
    {"I is a student.", "“I” öznesiyle “is” değil “am” kullanılır.", "I am a student."},
    {"You is my friend.", "“You” öznesiyle “is” değil “are” kullanılır.", "You are my friend."},
    {"They was playing football.", "“They” öznesiyle “was” değil “were” kullanılır.", "They were playing football."},
    {"She are reading the letter.", "“She” öznesiyle “are” değil “is” kullanılır.", "She is reading the letter."},
    {"We is walking in the garden.", "“We” öznesiyle “is” değil “are” kullanılır.", "We are walking in the garden."},
    {"She have finished her work.", "“She” öznesiyle “have” değil “has” kullanılır.", "She has finished her work."},
    {"He haven't eaten the apple.", "“He” öznesiyle “have” değil “has” kullanılır.", "He hasn't eaten the apple."},
    {"I has seen the film.", "“I” öznesiyle “has” değil “have” kullanılır.", "I have seen the film."},
    {"She didn't went to school.", "“did” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “go”, “went” değil.",
     "She didn't go to school."},
    {"Did you saw the film?", "“did” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “see”, “saw” değil.",
     "Did you see the film?"},
    {"She can swims.", "“can” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “swim”, “swims” değil.",
     "She can swim."},
    {"She is read a book.", "“is” yardımcı fiilinden sonra fiil -ing alır: “reading”, “read” değil.",
     "She is reading a book."},
    {"They were play in the garden.", "“were” yardımcı fiilinden sonra fiil -ing alır: “playing”, “play” değil.",
     "They were playing in the garden."},
    {"They have went home.", "“have” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “gone”, “went” değil.",
     "They have gone home."},
    {"I have write a letter.", "“have” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “written”, “write” değil.",
     "I have written a letter."},
    {"We will going to school.", "“will” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “go”, “going” değil.",
     "We will go to school."},
    {"He will be play tennis.", "“be” yardımcı fiilinden sonra fiil -ing alır: “playing”, “play” değil.",
     "He will be playing tennis."},
    {"I will have finish the work.",
     "“have” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “finished”, “finish” değil.",
     "I will have finished the work."},
    {"She has been work here for two years.",
     "“been” yardımcı fiilinden sonra fiil -ing alır: “working”, “work” değil.",
     "She has been working here for two years."},
    {"I had saw the film.", "“had” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “seen”, “saw” değil.",
     "I had seen the film."},
    {"They had been play in the garden.", "“been” yardımcı fiilinden sonra fiil -ing alır: “playing”, “play” değil.",
     "They had been playing in the garden."},
    {"I have a apple.", "“a apple” değil “an apple”: a ya da an, sonraki kelimenin okunuşuna göre seçilir.",
     "I have an apple."},
    {"She is an university student.",
     "“an university” değil “a university”: a ya da an, sonraki kelimenin okunuşuna göre seçilir.",
     "She is a university student."},
    {"He waited for a hour.", "“a hour” değil “an hour”: a ya da an, sonraki kelimenin okunuşuna göre seçilir.",
     "He waited for an hour."},
    {"It is a honest answer.", "“a honest” değil “an honest”: a ya da an, sonraki kelimenin okunuşuna göre seçilir.",
     "It is an honest answer."},
    {"I eat a orange.", "“a orange” değil “an orange”: a ya da an, sonraki kelimenin okunuşuna göre seçilir.",
     "I eat an orange."},
    {"She is reading?", "Soru cümlesi yardımcı fiille başlar: “is” öznenin önüne gelir.", "Is she reading?"},
    {"What you are reading?", "Soru sözcüğünden sonra yardımcı fiil gelir: “are” öznenin önüne gelir.",
     "What are you reading?"},
    {"You are watching television?", "Soru cümlesi yardımcı fiille başlar: “are” öznenin önüne gelir.",
     "Are you watching television?"},
    {"Where you will go?", "Soru sözcüğünden sonra yardımcı fiil gelir: “will” öznenin önüne gelir.",
     "Where will you go?"},
    {"She reads books?", "Soru cümlesi yardımcı fiille başlar: “does” öznenin önüne gelir.", "Does she read books?"},
    {"You saw the film?", "Soru cümlesi yardımcı fiille başlar: “did” öznenin önüne gelir.", "Did you see the film?"},
    {"I don't know nothing.", "İngilizcede bir cümlede tek olumsuzluk olur: “nothing” yerine “anything”.",
     "I don't know anything."},
    {"She never does nothing.", "İngilizcede bir cümlede tek olumsuzluk olur: “nothing” yerine “anything”.",
     "She never does anything."},
    {"We didn't see nobody.", "İngilizcede bir cümlede tek olumsuzluk olur: “nobody” yerine “anybody”.",
     "We didn't see anybody."},
    {"He won't go nowhere.", "İngilizcede bir cümlede tek olumsuzluk olur: “nowhere” yerine “anywhere”.",
     "He won't go anywhere."},
    {"My friends is here.", "“My friends” öznesiyle “is” değil “are” kullanılır.", "My friends are here."},
    {"Ahmet and Zeynep reads books.", "Geniş zamanda “Ahmet and Zeynep” öznesiyle fiil “read” olur, “reads” değil.",
     "Ahmet and Zeynep read books."},
    {"Where does they live?", "“they” öznesiyle “does” değil “do” kullanılır.", "Where do they live?"},
    {"The dog are sleeping under the table.", "“The dog” öznesiyle “are” değil “is” kullanılır.",
     "The dog is sleeping under the table."},
    // The mistakes of the analysis's families.
    {"She doesnt eat meat.", "“doesnt” kesme işaretiyle yazılır: “doesn't”.", "She doesn't eat meat."},
    {"They arent ready.", "“arent” kesme işaretiyle yazılır: “aren't”.", "They aren't ready."},
    {"She happy now.", "Cümlede fiil eksik: “She” öznesinden sonra “is” gelir.", "She is happy now."},
    {"They at home now.", "Cümlede fiil eksik: “They” öznesinden sonra “are” gelir.", "They are at home now."},
    {"He a teacher.", "Cümlede fiil eksik: “He” öznesinden sonra “is” gelir.", "He is a teacher."},
    {"My sister happies.", "“happy” bir sıfattır, fiil eki almaz: “is happy”.", "My sister is happy."},
    {"I am agree with you.", "“am agree” olmaz: “agree” fiili “be” almadan kullanılır: “agree”.", "I agree with you."},
    {"She is know the answer.", "“is know” olmaz: “know” fiili “be” almadan kullanılır: “knows”.",
     "She knows the answer."},
    {"I am go to school every day.", "“am go” olmaz: “go” fiili “be” almadan kullanılır: “go”.",
     "I go to school every day."},
    {"Yesterday I goed to the park.", "“goed” diye bir biçim yok: “go” düzensiz bir fiildir; burada “went” olur.",
     "Yesterday I went to the park."},
    {"He buyed a new car last week.", "“buyed” diye bir biçim yok: “buy” düzensiz bir fiildir; burada “bought” olur.",
     "He bought a new car last week."},
    {"She has teached English for years.",
     "“teached” diye bir biçim yok: “teach” düzensiz bir fiildir; burada “taught” olur.",
     "She has taught English for years."},
    {"The childs are playing in the garden.", "“childs” diye bir çoğul yok: “child” kelimesinin çoğulu “children”.",
     "The children are playing in the garden."},
    {"I am knowing the answer.", "“know” bir durum fiilidir, -ing almaz: “am knowing” değil “know”.",
     "I know the answer."},
    {"She was wanting a new bike.", "“want” bir durum fiilidir, -ing almaz: “was wanting” değil “wanted”.",
     "She wanted a new bike."},
    {"I have lived here since two years.", "Bir süreden önce “for” gelir: “since two years” değil “for two years”.",
     "I have lived here for two years."},
    {"We have known him for 2015.", "Başlangıç anından önce “since” gelir: “for 2015” değil “since 2015”.",
     "We have known him since 2015."},
    {"I have seen him yesterday.",
     "“yesterday” bitmiş bir geçmiş zamandır: Present Perfect değil Simple Past kullanılır: “saw”.",
     "I saw him yesterday."},
    {"I am living in Ankara since 2010.",
     "“since” ile şimdiye kadar süren bir iş Present Perfect Continuous ile anlatılır: “have been living”.",
     "I have been living in Ankara since 2010."},
    {"I know her since 2015.", "“since” ile şimdiye kadar süren bir durum Present Perfect ile anlatılır: “have known”.",
     "I have known her since 2015."},
    {"I have two book.", "“two” sayısından sonra isim çoğul olur: “two book” değil “two books”.", "I have two books."},
    {"The people in this city is friendly.", "“The people in this city” öznesiyle “is” değil “are” kullanılır.",
     "The people in this city are friendly."},
    {"My sister is more taller than me.", "“taller” zaten karşılaştırma biçimidir; önüne “more” gelmez.",
     "My sister is taller than me."},
    {"Me and him went to the cinema.", "Özne olarak nesne zamiri kullanılmaz: “Me and him” değil “He and I”.",
     "He and I went to the cinema."},
    {"This is between you and I.", "Edattan sonra özne zamiri kullanılmaz: “I” değil “me”.",
     "This is between you and me."},
    {"I will to go home.", "“will” yardımcı fiilinden sonra “to” gelmez: fiil yalın hâliyle gelir.", "I will go home."},
    {"She will goes to school tomorrow.",
     "“will” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “go”, “goes” değil.",
     "She will go to school tomorrow."},
    {"He will been here at six.", "“will” yardımcı fiilinden sonra “been” değil “be” gelir.",
     "He will be here at six."},
    {"They will have go home by then.",
     "“have” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “gone”, “go” değil.",
     "They will have gone home by then."},
    {"Why he is angry?", "Soru sözcüğünden sonra yardımcı fiil gelir: “is” öznenin önüne gelir.", "Why is he angry?"},
    {"Where you live?", "Soru sözcüğünden sonra yardımcı fiil gelir: “do” öznenin önüne gelir.", "Where do you live?"},
    {"I do not not like coffee.", "“not” iki kez yazılmış: bir cümlede tek olumsuzluk olur.", "I do not like coffee."},
    // Where "not" stands, a word typed twice, an adverb before the object.
    {"Is not he coming to the party?", "Soruda “not” öznenin önüne gelmez: “isn't he”, ya da “is he not”.",
     "Isn't he coming to the party?"},
    {"Ahmet not walked to school yesterday.", "“not” yardımcı fiil olmadan kullanılmaz: “did not walk”.",
     "Ahmet did not walk to school yesterday."},
    {"She not likes tea.", "“not” yardımcı fiil olmadan kullanılmaz: “does not like”.", "She does not like tea."},
    {"She not is reading a book.", "“not” yardımcı fiilden sonra gelir: “is not”.", "She is not reading a book."},
    {"Who did had been cooking in the kitchen?", "“did” burada fazla: “had” yardımcı fiilinden önce “do” gelmez.",
     "Who had been cooking in the kitchen?"},
    {"We will go go home.", "“go” iki kez yazılmış.", "We will go home."},
    {"Have you running for a week?", "“Have” ile -ing almış fiil arasına “been” gelir: “Have … been running”.",
     "Have you been running for a week?"},
    {"She has founded the letter.", "“find” düzensiz bir fiildir; burada “founded” değil “found” olur.",
     "She has found the letter."},
    {"Was she she making a cake?", "“she” iki kez yazılmış.", "Was she making a cake?"},
    {"We were waiting quiet.", "Fiili niteleyen sözcük zarf olur: “quiet” değil “quietly”.",
     "We were waiting quietly."},
    {"At nine tonight he won't watching the match.",
     "“won't” ile -ing almış fiil arasına “be” gelir: “won't be watching”.",
     "At nine tonight he won't be watching the match."},
    {"They willn't close the box.", "“willn't” diye bir kısaltma yok: “won't”.", "They won't close the box."},
    {"He is washing the car quick.", "Fiili niteleyen sözcük zarf olur: “quick” değil “quickly”.",
     "He is washing the car quickly."},
    {"She sings beautiful.", "Fiili niteleyen sözcük zarf olur: “beautiful” değil “beautifully”.",
     "She sings beautifully."},
    {"Will they to read the book?", "“will” yardımcı fiilinden sonra “to” gelmez: fiil yalın hâliyle gelir.",
     "Will they read the book?"},
    {"We aren't work every morning.", "“aren't work” olmaz: “work” fiili “be” almadan kullanılır: “don't work”.",
     "We do not work every morning."},
    {"She has been swiming for an hour.", "“swiming” yanlış yazılmış: “swimming”.",
     "She has been swimming for an hour."},
    {"She runs in the park every day every day.", "“every day” iki kez yazılmış.", "She runs in the park every day."},
    {"She opened quickly the door.", "“quickly” fiille nesnesi arasına girmez: “opened the door quickly”.",
     "She opened the door quickly."},
    {"The boys plays football.", "Geniş zamanda “The boys” öznesiyle fiil “play” olur, “plays” değil.",
     "The boys play football."},
    {"Ahmet and Zeynep is at school.", "“Ahmet and Zeynep” öznesiyle “is” değil “are” kullanılır.",
     "Ahmet and Zeynep are at school."},
    {"There is three apples on the table.", "“three apples” öznesiyle “is” değil “are” kullanılır.",
     "There are three apples on the table."},
    {"She reading a book now.", "“is” eksik: -ing almış fiilden önce “be” gelir: “is reading”.",
     "She is reading a book now."},
    {"Last summer, we swimmed in the sea.",
     "“swimmed” diye bir biçim yok: “swim” düzensiz bir fiildir; burada “swam” olur.",
     "Last summer, we swam in the sea."},
    {"My friends and me are students.",
     "Özne olarak nesne zamiri kullanılmaz: “My friends and me” değil “My friends and I”.",
     "My friends and I are students."},
    {"She can to drive a car.", "“can” yardımcı fiilinden sonra “to” gelmez: fiil yalın hâliyle gelir.",
     "She can drive a car."},
    {"He must goes now.", "“must” yardımcı fiilinden sonra fiil yalın hâliyle gelir: “go”, “goes” değil.",
     "He must go now."},
    {"I saw he at the station.", "Nesne olarak özne zamiri kullanılmaz: “he” değil “him”.",
     "I saw him at the station."},
    {"What time you get up?", "Soru sözcüğünden sonra yardımcı fiil gelir: “do” öznenin önüne gelir.",
     "What time do you get up?"},
    {"He always is late.", "“always” gibi sıklık zarfları “be” fiilinden sonra gelir: “is always”.",
     "He is always late."},
    {"She plays often tennis.", "“often” gibi sıklık zarfları fiilden önce gelir: “often plays”.",
     "She often plays tennis."},
    {"I go to school at Monday.", "Zaman sözünde “at” değil “on” kullanılır: “on Monday”.",
     "I go to school on Monday."},
    {"I get up early at the morning.", "Zaman sözünde “at” değil “in” kullanılır: “in the morning”.",
     "I get up early in the morning."},
    {"He was born on 1990.", "Zaman sözünde “on” değil “in” kullanılır: “in 1990”.", "He was born in 1990."},
    {"I sleep in night.", "Zaman sözünde “in” değil “at” kullanılır: “at night”.", "I sleep at night."},
    {"Deniz will phone us when he will get home.",
     "“when” ile başlayan zaman ya da koşul cümlesinde “will” kullanılmaz, geniş zaman gelir: “gets”.",
     "Deniz will phone us when he gets home."},
    {"If she will call, tell me.",
     "“if” ile başlayan zaman ya da koşul cümlesinde “will” kullanılmaz, geniş zaman gelir: “calls”.",
     "If she calls, tell me."},
    {"When the bus came, the lesson has already begun.",
     "Geçmişteki bir andan önce olan iş Past Perfect ile anlatılır: “has” değil “had”.",
     "When the bus came, the lesson had already begun."},
    {"When I was young, I play the piano.",
     "“when” cümlesi geçmiş zamanda: ana cümlenin fiili de geçmiş zamanda olur: “played”.",
     "When I was young, I played the piano."},
    {"They use to live in Bursa.", "Geçmişteki alışkanlık “used to” ile anlatılır: “use to” değil “used to”.",
     "They used to live in Bursa."},
    {"Yesterday we swum in the lake.",
     "“swum” fiilin üçüncü biçimidir, yardımcı fiil olmadan kullanılmaz; geçmiş zamanda “swam” olur.",
     "Yesterday we swam in the lake."},
    {"I seen that film.",
     "“seen” fiilin üçüncü biçimidir, yardımcı fiil olmadan kullanılmaz; geçmiş zamanda “saw” olur.",
     "I saw that film."},
    {"He is doctor.", "Tekil bir isim “be” fiilinden sonra “a” ile gelir: “a doctor”.", "He is a doctor."},
    {"My uncle is rich farmer.", "Tekil bir isim “be” fiilinden sonra “a” ile gelir: “a rich farmer”.",
     "My uncle is a rich farmer."},
    {"She gave me many advices.", "“advice” sayılamayan bir isimdir, çoğul eki almaz: “advice”.",
     "She gave me much advice."},
    {"How much cars have you got?", "Sayılabilen çoğul isimden önce “much” değil “many” gelir: “many cars”.",
     "How many cars have you got?"},
    {"We waited the train for an hour.", "“wait” fiili nesnesini “for” edatıyla alır: “waited for the train”.",
     "We waited for the train for an hour."},
    {"She said him the answer.", "Bir kişiye yönelen bu iş “tell” ile anlatılır: “said him” değil “told him”.",
     "She told him the answer."},
    {"He cans swim very well.", "“can” yardımcı fiili -s almaz: “cans” değil “can”.", "He can swim very well."},
    {"Don't to touch that!", "“do” yardımcı fiilinden sonra “to” gelmez: fiil yalın hâliyle gelir.",
     "Don't touch that!"},
    {"Tom is plays the guitar.", "“is plays” olmaz: “play” fiili “be” almadan kullanılır: “plays”.",
     "Tom plays the guitar."},
    {"When I came home, my father watching TV.", "“was” eksik: -ing almış fiilden önce “be” gelir: “was watching”.",
     "When I came home, my father was watching TV."},
    {"While Deniz sleeping, the phone rang.", "“was” eksik: -ing almış fiilden önce “be” gelir: “was sleeping”.",
     "While Deniz was sleeping, the phone rang."},
    {"We have being waiting for ages.", "“have” yardımcı fiilinden sonra “being” değil “been” gelir.",
     "We have been waiting for ages."},
    {"She has working here since May.", "“has” ile -ing almış fiil arasına “been” gelir: “has been working”.",
     "She has been working here since May."},
    {"He left before she arrive.",
     "Ana cümle geçmiş zamanda: “before” ile başlayan cümlenin fiili de geçmiş zamanda olur: “arrived”.",
     "He left before she arrived."},
    {"By 2030, they will has moved to Ankara.", "“will” yardımcı fiilinden sonra “has” değil “have” gelir.",
     "By 2030, they will have moved to Ankara."},
    {"He was tired because he had slept bad.", "Fiili niteleyen sözcük zarf olur: “bad” değil “badly”.",
     "He was tired because he had slept badly."},
    {"I am used to swim every summer when I was young.",
     "Geçmişteki alışkanlık “be” olmadan “used to” ile anlatılır: “am used to” değil “used to”.",
     "I used to swim every summer when I was young."},
    {"The shop had close.", "“had” yardımcı fiilinden sonra fiilin üçüncü biçimi gelir: “closed”, “close” değil.",
     "The shop had closed."},
    {"We have been never to Rome.", "“never” yardımcı fiilden sonra, fiilden önce gelir: “never been”.",
     "We have never been to Rome."},
    {"She won't never agree.", "İngilizcede bir cümlede tek olumsuzluk olur: “never” varken “not” kullanılmaz.",
     "She will never agree."},
    {"Will they have built the bridge until June?",
     "Bir işin bitmiş olacağı zaman “by” ile söylenir: “until June” değil “by June”.",
     "Will they have built the bridge by June?"},
    {"Look, the dogs running in the park.", "“are” eksik: -ing almış fiilden önce “be” gelir: “are running”.",
     "Look, the dogs are running in the park."},
    {"Listen! The birds singing.", "“are” eksik: -ing almış fiilden önce “be” gelir: “are singing”.",
     "Listen! The birds are singing."},
    {"Hello. I lives in Izmir.", "Geniş zamanda “I” öznesiyle fiil “live” olur, “lives” değil.",
     "Hello. I live in Izmir."},
    {"My aunt works as teacher.", "Tekil bir isim “as” edatından sonra “a” ile gelir: “as a teacher”.",
     "My aunt works as a teacher."},
    {"Do you know where is the bank?", "Cümle içindeki soruda özne yardımcı fiilden önce gelir: “where the bank is”.",
     "Do you know where the bank is?"},
    {"As soon as he will come, we will start.",
     "“as soon as” ile başlayan zaman ya da koşul cümlesinde “will” kullanılmaz, geniş zaman gelir: “comes”.",
     "As soon as he comes, we will start."},
    {"At nine tonight we will watching the match.",
     "“will” ile -ing almış fiil arasına “be” gelir: “will be watching”.",
     "At nine tonight we will be watching the match."},
    {"They will be certainly waiting for us.",
     "“certainly” ilk yardımcı fiilden hemen sonra gelir: “will certainly be”.",
     "They will certainly be waiting for us."},
    {"I will see you on next Monday.",
     "“next” ile başlayan zaman sözünden önce edat gelmez: “on next Monday” değil “next Monday”.",
     "I will see you next Monday."},
    {"There are too much cars in the city.", "Sayılabilen çoğul isimden önce “much” değil “many” gelir: “many cars”.",
     "There are too many cars in the city."},
    {"When I got there, everyone already left.",
     "Geçmişteki bir andan önce olan iş Past Perfect ile anlatılır: “had already left”.",
     "When I got there, everyone had already left."},
    {"She had waiting for an hour.", "“had” ile -ing almış fiil arasına “been” gelir: “had been waiting”.",
     "She had been waiting for an hour."},
    {"I have eaten already my lunch.", "“already” yardımcı fiilden sonra, fiilden önce gelir: “already eaten”.",
     "I have already eaten my lunch."},
    {"My father has worked since he was boy.", "Tekil bir isim “be” fiilinden sonra “a” ile gelir: “a boy”.",
     "My father has worked since he was a boy."},
    {"She phoned to her friend.", "“phone” fiilinden sonra “to” gelmez: “phoned her friend”.",
     "She phoned her friend."},
    {"They were playing the tennis.", "Spor ve oyun adları “play” fiilinden sonra artikelsiz gelir: “playing tennis”.",
     "They were playing tennis."},
    {"We arrived to the hotel late.", "“arrive” fiilinden sonra “to” değil “at” gelir: “arrived at the hotel”.",
     "We arrived at the hotel late."},
    {"We discussed about the plan.", "“discuss” fiilinden sonra “about” gelmez: “discussed the plan”.",
     "We discussed the plan."},
    {"He went to home early.", "“go” fiilinden sonra “to” gelmez: “went home”.", "He went home early."},
    {"The baby had been crying all the night.", "“all” ile söylenen süreye “the” gelmez: “all night”.",
     "The baby had been crying all night."},
    {"We have lived here during ten years.", "Bir süre “during” ile değil “for” ile söylenir: “for ten years”.",
     "We have lived here for ten years."},
    {"What you will be doing at this time next week?",
     "Soru sözcüğünden sonra yardımcı fiil gelir: “will” öznenin önüne gelir.",
     "What will you be doing at this time next week?"},
    {"They had been walked for two hours when it started to rain.",
     "“been” yardımcı fiilinden sonra fiil -ing alır: “walking”, “walked” değil.",
     "They had been walking for two hours when it started to rain."},
    {"He was angry because she has broken his phone.",
     "Ana cümle geçmiş zamanda: ondan önce olan iş Past Perfect ile anlatılır: “has” değil “had”.",
     "He was angry because she had broken his phone."},
    {"I know Tom for five years.",
     "“for” ile şimdiye kadar süren bir durum Present Perfect ile anlatılır: “have known”.",
     "I have known Tom for five years."},
    {"Tom go to the cinema last night.", "Geçmiş bir zamanda fiil geçmiş biçimde olur: “went”, “go” değil.",
     "Tom went to the cinema last night."},
    {"We saw they at the market yesterday, but they didn't see us.",
     "Nesne olarak özne zamiri kullanılmaz: “they” değil “them”.",
     "We saw them at the market yesterday, but they didn't see us."},
    {"We arrived to London at noon.", "“arrive” fiilinden sonra “to” değil “in” gelir: “arrived in London”.",
     "We arrived in London at noon."},
    {"Most of students like music.",
     "“Most” ile çoğul isim arasına “of” ancak bir belirleyiciyle gelir: “Most students”.",
     "Most students like music."},
    {"Umut will be cooking at tomorrow evening.",
     "“tomorrow” ile başlayan zaman sözünden önce edat gelmez: “at tomorrow evening” değil “tomorrow evening”.",
     "Umut will be cooking tomorrow evening."},
    {"They are having a dinner with friends tonight.",
     "Yemek adları “have” fiilinden sonra artikelsiz gelir: “having dinner”.",
     "They are having dinner with friends tonight."},
};

}  // namespace

class TestSentenceCheck : public QObject {
    Q_OBJECT

private slots:
    void rightSentences_data();
    void rightSentences();
    void mistakes_data();
    void mistakes();
    void mendsPassBothOracles();
    void mendsKeepWhatTheyDoNotName_data();
    void mendsKeepWhatTheyDoNotName();
    void findingsWithoutAMend_data();
    void findingsWithoutAMend();
    void withoutADictionary();
    void joinedSentencesFollowTheirPage_data();
    void joinedSentencesFollowTheirPage();
    void articles_data();
    void articles();
    void strangeInput_data();
    void strangeInput();
};

void TestSentenceCheck::rightSentences_data()
{
    QTest::addColumn<QString>("sentence");
    for (const char *sentence : kRightSentences)
        QTest::newRow(sentence) << QString::fromUtf8(sentence);
}

void TestSentenceCheck::rightSentences()
{
    QFETCH(QString, sentence);
    const english::SentenceCheck check = checkSentence(sentence, nullptr, bundled().lookup());
    QVERIFY2(check.findings.isEmpty(), qPrintable(check.findings.join(" / ")));
    QCOMPARE(check.mended, sentence);
    QVERIFY(!check.mendOffered);
}

void TestSentenceCheck::mistakes_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("finding");
    QTest::addColumn<QString>("mended");
    for (const Mistake &mistake : kMistakes)
        QTest::newRow(mistake.sentence) << QString::fromUtf8(mistake.sentence) << QString::fromUtf8(mistake.finding)
                                        << QString::fromUtf8(mistake.mended);
}

void TestSentenceCheck::mistakes()
{
    QFETCH(QString, sentence);
    QFETCH(QString, finding);
    QFETCH(QString, mended);
    const english::SentenceCheck check = checkSentence(sentence, nullptr, bundled().lookup());
    QCOMPARE(check.findings, QStringList{finding});
    QCOMPARE(check.mended, mended);
    // The mended sentence is right, and so "Düzelt" offers it.
    const english::SentenceCheck again = checkSentence(check.mended, nullptr, bundled().lookup());
    QVERIFY2(again.findings.isEmpty(), qPrintable(again.findings.join(" / ")));
    QVERIFY(check.mendOffered);
}

void TestSentenceCheck::mendsPassBothOracles()
{
    // Every mend above is right by two judges that know nothing of the tutor: Link Grammar
    // links it completely and harper.js finds no grammar mistake in it.
    const QString linkWhy = englishoracles::linkGrammarUnavailable();
    REQUIRE_ENGLISH_ORACLE(linkWhy.isEmpty(), linkWhy);
    const QString harperWhy = englishoracles::harperUnavailable();
    REQUIRE_ENGLISH_ORACLE(harperWhy.isEmpty(), harperWhy);
    QStringList mended;
    for (const Mistake &mistake : kMistakes)
        mended << QString::fromUtf8(mistake.mended);
    // harper.js reads "angry" as a verb after "is he"; the sentence is right.
    const QStringList harperWrong = {
        "Why is he angry?: Agreement: The form of the verb must agree in grammatical number with the pronoun. [angry]"};
    QString error;
    const QList<QStringList> lints = englishoracles::harperGrammarLints(mended, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList refused;
    for (qsizetype i = 0; i < mended.size(); ++i) {
        if (!english::linkParse(mended[i]).complete)
            refused << mended[i] + QStringLiteral(": no complete linkage");
        const QString linted = mended[i] + QStringLiteral(": ") + lints.value(i).join(QStringLiteral("; "));
        if (!lints.value(i).isEmpty() && !harperWrong.contains(linted))
            refused << linted;
    }
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(u'\n')));
}

void TestSentenceCheck::mendsKeepWhatTheyDoNotName_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("mended");
    QTest::newRow("a name, a clock time, a later clause")
        << "Ahmet go to school at 7:30, and then he works at the bank."
        << "Ahmet goes to school at 7:30, and then he works at the bank.";
    QTest::newRow("a semicolon and what follows it") << "She dont like apples; her brother does."
                                                     << "She doesn't like apples; her brother does.";
    QTest::newRow("a name inside, digits") << "my friend Ali have 3 cats."
                                           << "My friend Ali has 3 cats.";
    QTest::newRow("a name before and") << "Zeynep and Ali is at home."
                                       << "Zeynep and Ali are at home.";
    QTest::newRow("a question's word order") << "Where Ahmet is going?"
                                             << "Where is Ahmet going?";
    const QString tail = QStringLiteral(", and pears").repeated(250);
    QTest::newRow("3,000 characters") << "She dont like apples" + tail + "."
                                      << "She doesn't like apples" + tail + ".";
}

void TestSentenceCheck::mendsKeepWhatTheyDoNotName()
{
    QFETCH(QString, sentence);
    QFETCH(QString, mended);
    const english::SentenceCheck check = checkSentence(sentence, nullptr, bundled().lookup());
    QVERIFY(!check.findings.isEmpty());
    QCOMPARE(check.mended, mended);
}

void TestSentenceCheck::findingsWithoutAMend_data()
{
    QTest::addColumn<QString>("sentence");
    // The mend would leave the second clause's mistake, which Link Grammar sees.
    QTest::newRow("a mistake in a later clause") << "The dog bark at the man who live next door.";
    // A word of time stands where a person should: nothing to mend it with.
    QTest::newRow("a time word as the subject") << "Yesterday is go to school.";
}

void TestSentenceCheck::findingsWithoutAMend()
{
    QFETCH(QString, sentence);
    const english::SentenceCheck check = checkSentence(sentence, nullptr, bundled().lookup());
    QVERIFY(!check.findings.isEmpty());
    QVERIFY(!check.mendOffered);
}

void TestSentenceCheck::withoutADictionary()
{
    const english::SentenceCheck check = checkSentence("She read a book.", nullptr, english::RowsFor());
    QCOMPARE(check.findings, QStringList{QString::fromUtf8(english::kNoDictionary)});
    QVERIFY(check.mended.isEmpty());
    QVERIFY(!check.mendOffered);
}

void TestSentenceCheck::joinedSentencesFollowTheirPage_data()
{
    QTest::addColumn<QString>("joined");  // as the join writes it: no capital, no full stop
    QTest::addColumn<int>("tense");
    QTest::addColumn<bool>("question");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<QString>("mended");
    using T = english::Tense;
    QTest::newRow("Simple Present wants reads")
        << "she read a book in the garden   " << int(T::SimplePresent) << false
        << QStringList{"Geniş zamanda “she” öznesiyle fiil “reads” olur, “read” değil."}
        << "She reads a book in the garden.";
    QTest::newRow("Simple Past takes read")
        << "she read a book   " << int(T::SimplePast) << false << QStringList{} << "She read a book.";
    QTest::newRow("Past Continuous wants was")
        << "she is reading a book    " << int(T::PastContinuous) << false
        << QStringList{"“is” şimdiki zamanın biçimidir; bu cümlenin zamanında “was” kullanılır."}
        << "She was reading a book.";
    QTest::newRow("a right join") << "they were playing  in the garden yesterday" << int(T::PastContinuous) << false
                                  << QStringList{} << "They were playing in the garden yesterday.";
    QTest::newRow("a question page") << "did you see the film    " << int(T::SimplePast) << true << QStringList{}
                                     << "Did you see the film?";
}

void TestSentenceCheck::joinedSentencesFollowTheirPage()
{
    QFETCH(QString, joined);
    QFETCH(int, tense);
    QFETCH(bool, question);
    QFETCH(QStringList, findings);
    QFETCH(QString, mended);
    english::SentenceAnalysis page;
    page.tense = english::Tense(tense);
    page.question = question;
    const english::SentenceCheck check = checkSentence(joined, &page, bundled().lookup());
    findings.removeAll(QString());
    QCOMPARE(check.findings, findings);
    QCOMPARE(check.mended, mended);
}

void TestSentenceCheck::articles_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("article");
    for (const char *word : {"apple", "hour", "honest", "orange", "egg", "idea"})
        QTest::newRow(word) << word << "an";
    for (const char *word : {"book", "university", "European", "one-way", "one", "user", "horse"})
        QTest::newRow(word) << word << "a";
}

void TestSentenceCheck::articles()
{
    QFETCH(QString, word);
    QFETCH(QString, article);
    QCOMPARE(english::articleFor(word), article);
}

void TestSentenceCheck::strangeInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("punctuation only") << "?!.,";
    QTest::newRow("one auxiliary") << "is";
    QTest::newRow("contractions alone") << "don't isn't I'm he's";
    QTest::newRow("25 words") << QStringLiteral("she reads the book ").repeated(6) + "she";
    QTest::newRow("100,000 characters") << QString(100000, u'a');
    QTest::newRow("many words") << QStringLiteral("a ").repeated(50000);
}

void TestSentenceCheck::strangeInput()
{
    QFETCH(QString, text);
    QElapsedTimer elapsed;
    elapsed.start();
    const english::SentenceCheck check = checkSentence(text, nullptr, bundled().lookup());
    QVERIFY(elapsed.elapsed() < 10000);
    QVERIFY(check.mended.size() <= text.size() + 2);
}

QTEST_GUILESS_MAIN(TestSentenceCheck)
#include "tst_sentencecheck.moc"
