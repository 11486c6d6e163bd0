// The texts of the four information windows of the menu "Yardım".
#pragma once

namespace help {

inline constexpr const char *kQuestionsText = R"(CÜMLE KUR HAKKINDA SIK SORULAN SORULAR

1. Sohbet ya da görüşme isteklerine yanıt veriyor musunuz? Postaları nasıl yanıtlıyorsunuz?
Programı küçük bir ekip yazıyor; bire bir sohbet ya da görüşme düzenleyemiyoruz. Bize yazılan iletileri ve sorun kayıtlarını okuyor, sırayla ve yazılı olarak yanıtlıyoruz; hepsine aynı gün yetişemediğimiz için anlayışınızı rica ederiz.

2. Programın internette iki ayrı adresi var mı?
Hayır. Program, kaynak koduyla ve belgeleriyle birlikte tek bir paket olarak dağıtılır; programın ne yaptığını, nasıl kurulduğunu ve nasıl geliştirildiğini programla gelen README dosyası ile docs klasörü anlatır.

3. Programı kim yazdı?
Cümle Kur, Türkçe konuşanların İngilizce cümle kurmayı öğrenmesine yardım etmek isteyen gönüllülerin ortak işidir.

4. İngilizceyi nereden öğrendiniz, ne kadar iyi biliyorsunuz?
Ekipteki herkes İngilizceyi sonradan, okulda ve kendi çabasıyla öğrendi. Programdaki kuralları ve örnekleri birbirimize denetleterek yazdık; yine de bir yanlış görürseniz bildirmenizi isteriz.

5. Sizinle İngilizce yazışabilir miyim?
Elbette. İngilizce pratik yapmak için yazabilirsiniz; yanıtlarımız kısa olabilir, ama İngilizce yazılan iletileri de okuyoruz.

6. Web sayfası tasarlıyor ya da ısmarlama program yazıyor musunuz?
Hayır. Zamanımızı yalnızca bu programa ayırıyoruz; ısmarlama iş kabul etmiyoruz.

7. Programı hangi araçlarla yaptınız?
Cümle Kur C++ ile ve Qt kitaplığıyla yazıldı; sözlük dosyası Access (Jet) biçimindedir ve libmdb ile okunur. Sözlüğün içeriği özgür sözlüklerden (FreeDict, WordNet) türetilip elle gözden geçirildi.

8. Siz öğretmen misiniz?
Hayır, öğretmen değiliz. Bu program bir ders kitabının ya da öğretmenin yerini tutmaz; öğrendiğinizi pekiştirmeniz için bir araçtır.

9. Başka çalışmalarınız olacak mı?
Çevirinin daha iyi olması, daha çok cümle kalıbı ve daha zengin bir sözlük üzerinde çalışıyoruz.

10. İngilizce öğrenmek üzerine yazılarınız var mı?
Tanıtım sayfasında, programın kullanımına ve İngilizce cümle yapısına dair kısa yazılar yayımlıyoruz.

Sorularınız için teşekkür ederiz; iyi çalışmalar dileriz.
Cümle Kur ekibi)";

inline constexpr const char *kUsageText = R"(CÜMLE KUR NASIL KULLANILIR?

1. Üstteki sekmelerden bir zaman seçin (örneğin "Present Continuous"). Fareyi sekmelerin üzerine getirdiğinizde zamanın Türkçe adı alttaki durum satırında görünür.

2. Zaman sayfasında cümle biçimlerinden birini seçin: "Olumlu Cümle", "Olumsuz Cümle", "Soru Cümlesi", ilk üç zamanda "Olumsuz Soru Cümlesi" ve "Soru Sözcüklü Soru Cümlesi". Her sayfada cümlenin yapısı yazılıdır.

3. Kutuların üstündeki düğmeler (Özne, Fiil, Nesne, Hal Zarfı, Yer Zarfı, Zaman Zarfı) sözlüğü o türdeki sözcüklere daraltır ve altta sık kullanılan sözcüklerin listesini açar. Listeden bir sözcüğe tıklarsanız sözlük o sözcüğe gider. Sözlükte bir satıra tıkladığınızda satırın İngilizce sözcüğü, en son tıkladığınız düğmenin altındaki kutuya yazılır; fiil kutularında sözcük, zamanın istediği biçime kendiliğinden girer (read → reading, go → went, write → written). "am/is/are" gibi yardımcı fiil düğmeleri her tıklamada kutudaki biçimi değiştirir; "Soru" düğmesi soru sözcüklerini açar. Kutulara elle de yazabilirsiniz.

4. "Cümleyi birleştir >" düğmesi açık sayfadaki kutuları soldan sağa, aralarına birer boşluk koyarak tek bir cümlede birleştirir ve cümle kutusuna yazar.

5. "Tümünü Seç" cümlenin hepsini seçer, "Kopyala" seçili bölümü panoya alır; cümleyi oradan bir çeviri programına ya da bir belgeye yapıştırabilirsiniz.

6. "İngilizce-->Türkçe" düğmesi cümlenin sözcük sözcük, kaba bir Türkçe karşılığını Türkçe söz dizimiyle (özne, tümleçler, fiil) yazar. Ekler ve zaman bildirilmez. Düğme, cümle ilk sayfada ("Simple Present") birleştirildiğinde kullanılabilir.

7. "Aranacak Kelime" kutusuna yazdıkça sözlük, yazdığınız harflerden başlayan yere gider. Arama, "İngilizce Kelime Sırasında Ara" ya da "Türkçe Kelime Sırasında Ara" düğmesiyle seçtiğiniz sırada yapılır; etkin sıra düğmelerin altında yazar.

8. Sözlükteki her sözcüğün bir türü vardır: bağlaç, edat, fiil, isim, sıfat, ünlem, zarf ve zamir. Sağdaki düğmeler sözlüğü bu türlerden birine daraltır ve durum satırına o türdeki sözcük sayısını yazar; "Hepsini Göster" bütün sözlüğü yeniden gösterir.

9. Sözlük bu programda değiştirilemez, ama programla gelen cumlekur-sozluk komutuyla kendi sözlüğünüzü yapabilirsiniz: programla gelen sözlüğü bir TSV dosyasına aktarın ("cumlekur-sozluk export /usr/share/cumlekur/itsozluk.MDB sozlugum.tsv"); dosyayı bir hesap tablosunda ya da metin düzenleyicide değiştirin (her satırda sekmeyle ayrılmış İngilizce sözcük, Türkçe anlam, tür ve zarflarda h, y ya da z); denetleyin ("cumlekur-sozluk check sozlugum.tsv"); kullanıcı veri klasörünüze kurun ("cumlekur-sozluk build sozlugum.tsv", ~/.local/share/cumlekur/itsozluk.MDB dosyasını yazar) ve programı yeniden başlatın. Program sözlüğü önce kendi klasöründe, sonra bu klasörde, sonra kurulu veri klasöründe arar; ayrıntılar "man cumlekur-sozluk" sayfasındadır.

10. Bir sorunla karşılaşırsanız ya da bir yanlış görürseniz programı aldığınız yere (paket deposuna ya da kaynak kodunun bulunduğu yere) bildirin; hangi cümlede ve hangi sayfada olduğunu yazmanız işimizi kolaylaştırır.

İyi çalışmalar, kolay gelsin!
Cümle Kur ekibi)";

inline constexpr const char *kProgrammerText = R"(PROGRAMCI HAKKINDA

Cümle Kur'u, İngilizce öğrenirken cümle kurmanın kurallarını bir oyun kadar kolay denemek isteyen Türkçe konuşanlar için bir grup gönüllü yazılımcı geliştiriyor. Kimimiz öğrenciyiz, kimimiz yıllardır yazılım üzerinde çalışıyoruz; hepimizi bir araya getiren, İngilizceyi zorlanarak öğrenmiş olmamız ve bu yolu başkalarına kolaylaştırma isteğimiz.

Program özgür yazılımdır (GPL-3.0 ya da sonrası): kullanabilir, inceleyebilir, değiştirebilir ve paylaşabilirsiniz.

İletişim için programı aldığınız yerin (paket deposunun ya da kaynak kodunun bulunduğu yerin) sorun bildirme yolunu kullanabilirsiniz.)";

inline constexpr const char *kVersionText = R"(SÜRÜM BİLGİLERİ

Sürüm 0.1 (Aralık 2026): ilk sürüm. On iki zaman, 51 cümle kalıbı, Access biçiminde bir İngilizce-Türkçe sözlük, doğru fiil biçimleri ve kaba bir Türkçe çeviri.

Sonraki sürüm: bulunan hataların düzeltilmesi ve daha iyi bir çeviri bölümü (yardımcı fiilli zamanların ve eklerin çevirisi).

Daha sonra: daha çok cümle kalıbı, sözlüğün genişletilmesi ve alıştırmalar.

İstek ve önerilerinizi programı aldığınız yere bildirebilirsiniz.)";

}  // namespace help
