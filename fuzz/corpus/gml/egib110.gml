<?xml version="1.0" encoding="UTF-8"?>
<!-- Owners in the form of the EGiB application schema 1.10 (EGIB.XSD, 31.12.2024): shares that
     reference their registration unit and subject directly, a registration unit and subjects
     written inline, "#" references, persons with adresStalegoPobytu and adresZameldowania,
     institutions and group subjects with adresSiedziby, a land community. -->
<gml:FeatureCollection gml:id="ID-1" xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xsi:schemaLocation="ewidencjaGruntowIBudynkow:1.0 EGIB.XSD">
  <gml:featureMember>
    <egb:EGB_ObrebEwidencyjny gml:id="PL.PZGiK.2.EGiB_obr-0002_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>obr-0002</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:idObrebu>226101_1.0002</egb:idObrebu>
      <egb:nazwaWlasna>Podgórze</egb:nazwaWlasna>
    </egb:EGB_ObrebEwidencyjny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.2.EGiB_dz-0001_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>dz-0001</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:idDzialki>226101_1.0002.10/1</egb:idDzialki>
      <egb:numerKW>BY1Z/00001234/5</egb:numerKW>
      <egb:JRG2 xlink:href="#PL.PZGiK.2.EGiB_jrg-a_2024-12-31T10-00-00"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.2.EGiB_dz-0002_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>dz-0002</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:idDzialki>226101_1.0002.11</egb:idDzialki>
      <egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.2.EGiB:jrg-b:2024-12-31T10:00:00"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.2.EGiB_jrg-a_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>jrg-a</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:idJednostkiRejestrowej>226101_1.0002.G1</egb:idJednostkiRejestrowej>
      <egb:grupaRejestrowa>1</egb:grupaRejestrowa>
    </egb:EGB_JednostkaRejestrowaGruntow>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.2.EGiB_udz-1_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>udz-1</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:podmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_of-1_2024-12-31T10-00-00"/>
      <egb:przedmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_jrg-a_2024-12-31T10-00-00"/>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.2.EGiB_udz-2_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>udz-2</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:podmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_ma-1_2024-12-31T10-00-00"/>
      <egb:przedmiotUdzialuWlasnosci xlink:href="PL.PZGiK.2.EGiB_jrg-a_2024-12-31T10-00-00"/>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.2.EGiB_udz-3_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>udz-3</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:podmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_in-1_2024-12-31T10-00-00"/>
      <egb:przedmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_jrg-a_2024-12-31T10-00-00"/>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.2.EGiB_udz-4_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>udz-4</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:podmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_pg-1_2024-12-31T10-00-00"/>
      <egb:przedmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_jrg-a_2024-12-31T10-00-00"/>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.2.EGiB_udz-5_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>udz-5</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:podmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_wg-1_2024-12-31T10-00-00"/>
      <egb:przedmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_jrg-a_2024-12-31T10-00-00"/>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWladaniu gml:id="PL.PZGiK.2.EGiB_udz-6_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>udz-6</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:rodzajWladania>1</egb:rodzajWladania>
      <egb:podmiotUdzialuWeWladaniu xlink:href="#PL.PZGiK.2.EGiB_in-2_2024-12-31T10-00-00"/>
      <egb:przedmiotUdzialuWladania xlink:href="#PL.PZGiK.2.EGiB_jrg-a_2024-12-31T10-00-00"/>
    </egb:EGB_UdzialWeWladaniu>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.2.EGiB_udz-7_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>udz-7</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.2.EGiB_of-9_2024-12-31T10-00-00">
          <egb:idIIP>
            <egb:EGB_IdentyfikatorIIP>
              <egb:lokalnyId>of-9</egb:lokalnyId>
              <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
              <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
            </egb:EGB_IdentyfikatorIIP>
          </egb:idIIP>
          <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
          <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
          <egb:pierwszeImie>Adam</egb:pierwszeImie>
          <egb:pierwszyCzlonNazwiska>INNY</egb:pierwszyCzlonNazwiska>
          <egb:plec>1</egb:plec>
          <egb:status>1</egb:status>
          <egb:adresZameldowania>
              <egb:EGB_AdresPodmiotu gml:id="PL.PZGiK.2.EGiB_adr-9_2024-12-31T10-00-00">
                <egb:idIIP>
                  <egb:EGB_IdentyfikatorIIP>
                    <egb:lokalnyId>adr-9</egb:lokalnyId>
                    <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
                    <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
                  </egb:EGB_IdentyfikatorIIP>
                </egb:idIIP>
                <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
                <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
                <egb:kraj>Polska</egb:kraj>
                <egb:miejscowosc>Żnin</egb:miejscowosc>
                <egb:kodPocztowy>88-400</egb:kodPocztowy>
                <egb:ulica>Polna</egb:ulica>
                <egb:numerPorzadkowy>9</egb:numerPorzadkowy>
              </egb:EGB_AdresPodmiotu>
          </egb:adresZameldowania>
        </egb:EGB_OsobaFizyczna>
      </egb:podmiotUdzialuWlasnosci>
      <egb:przedmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_jrg-a_2024-12-31T10-00-00"/>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.2.EGiB_udz-8_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>udz-8</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:podmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_pg-2_2024-12-31T10-00-00"/>
      <egb:przedmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_jrg-a_2024-12-31T10-00-00"/>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.2.EGiB_udz-9_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>udz-9</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:podmiotUdzialuWlasnosci xlink:href="#PL.PZGiK.2.EGiB_of-4_2024-12-31T10-00-00"/>
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.2.EGiB_jrg-b_2024-12-31T10-00-00">
          <egb:idIIP>
            <egb:EGB_IdentyfikatorIIP>
              <egb:lokalnyId>jrg-b</egb:lokalnyId>
              <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
              <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
            </egb:EGB_IdentyfikatorIIP>
          </egb:idIIP>
          <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
          <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
          <egb:idJednostkiRejestrowej>226101_1.0002.G2</egb:idJednostkiRejestrowej>
          <egb:grupaRejestrowa>1</egb:grupaRejestrowa>
        </egb:EGB_JednostkaRejestrowaGruntow>
      </egb:przedmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.2.EGiB_udz-10_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>udz-10</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:podmiotUdzialuWlasnosci xlink:href="PL.PZGiK.2.EGiB_of-5_2024-12-31T10-00-00"/>
      <egb:przedmiotUdzialuWlasnosci xlink:href="urn:pzgik:id:PL.PZGiK.2.EGiB:jrg-b:2024-12-31T10:00:00"/>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.2.EGiB_of-1_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>of-1</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:pierwszeImie>Ewa</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>ŁĘCKA</egb:pierwszyCzlonNazwiska>
      <egb:plec>1</egb:plec>
      <egb:status>1</egb:status>
      <egb:adresZameldowania xlink:href="#PL.PZGiK.2.EGiB_adr-2_2024-12-31T10-00-00"/>
      <egb:adresStalegoPobytu xlink:href="#PL.PZGiK.2.EGiB_adr-1_2024-12-31T10-00-00"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.2.EGiB_of-2_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>of-2</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:pierwszeImie>Maria</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>NOWAK</egb:pierwszyCzlonNazwiska>
      <egb:plec>1</egb:plec>
      <egb:status>1</egb:status>
      <egb:adresZameldowania xlink:href="#PL.PZGiK.2.EGiB_adr-2_2024-12-31T10-00-00"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.2.EGiB_of-3_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>of-3</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:pierwszeImie>Jan</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>NOWAK</egb:pierwszyCzlonNazwiska>
      <egb:plec>1</egb:plec>
      <egb:status>1</egb:status>
      <egb:adresStalegoPobytu>
          <egb:EGB_AdresPodmiotu gml:id="PL.PZGiK.2.EGiB_adr-5_2024-12-31T10-00-00">
            <egb:idIIP>
              <egb:EGB_IdentyfikatorIIP>
                <egb:lokalnyId>adr-5</egb:lokalnyId>
                <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
                <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
              </egb:EGB_IdentyfikatorIIP>
            </egb:idIIP>
            <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
            <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
            <egb:kraj>Polska</egb:kraj>
            <egb:miejscowosc>Podgórze</egb:miejscowosc>
            <egb:kodPocztowy>88-410</egb:kodPocztowy>
            <egb:numerPorzadkowy>7</egb:numerPorzadkowy>
          </egb:EGB_AdresPodmiotu>
      </egb:adresStalegoPobytu>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.2.EGiB_of-4_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>of-4</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:pierwszeImie>Piotr</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>BRAK</egb:pierwszyCzlonNazwiska>
      <egb:plec>1</egb:plec>
      <egb:status>1</egb:status>
      <egb:adresStalegoPobytu xlink:href="#PL.PZGiK.2.EGiB_adr-404_2024-12-31T10-00-00"/>
      <egb:adresZameldowania xlink:href="#PL.PZGiK.2.EGiB_adr-2_2024-12-31T10-00-00"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.2.EGiB_of-5_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>of-5</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:pierwszeImie>Anna</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>PUSTA</egb:pierwszyCzlonNazwiska>
      <egb:plec>1</egb:plec>
      <egb:status>1</egb:status>
      <egb:adresStalegoPobytu xlink:href=""/>
      <egb:adresZameldowania xlink:href="#PL.PZGiK.2.EGiB_adr-2_2024-12-31T10-00-00"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Malzenstwo gml:id="PL.PZGiK.2.EGiB_ma-1_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>ma-1</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:osobaFizyczna2 xlink:href="#PL.PZGiK.2.EGiB_of-2_2024-12-31T10-00-00"/>
      <egb:osobaFizyczna3 xlink:href="#PL.PZGiK.2.EGiB_of-3_2024-12-31T10-00-00"/>
      <egb:status>1</egb:status>
    </egb:EGB_Malzenstwo>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Instytucja gml:id="PL.PZGiK.2.EGiB_in-1_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>in-1</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:nazwaPelna>GMINA ŻNIN</egb:nazwaPelna>
      <egb:nazwaSkrocona>UG Żnin</egb:nazwaSkrocona>
      <egb:status>3</egb:status>
      <egb:adresSiedziby xlink:href="#PL.PZGiK.2.EGiB_adr-3_2024-12-31T10-00-00"/>
    </egb:EGB_Instytucja>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Instytucja gml:id="PL.PZGiK.2.EGiB_in-2_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>in-2</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:nazwaPelna>NADLEŚNICTWO ŻNIN</egb:nazwaPelna>
      <egb:status>2</egb:status>
    </egb:EGB_Instytucja>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PodmiotGrupowy gml:id="PL.PZGiK.2.EGiB_pg-1_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>pg-1</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:nazwaPelna>SPÓŁKA CYWILNA KOWALSCY</egb:nazwaPelna>
      <egb:status>5</egb:status>
      <egb:osobaFizyczna4 xlink:href="#PL.PZGiK.2.EGiB_of-1_2024-12-31T10-00-00"/>
      <egb:adresSiedziby xlink:href="#PL.PZGiK.2.EGiB_adr-4_2024-12-31T10-00-00"/>
    </egb:EGB_PodmiotGrupowy>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PodmiotGrupowy gml:id="PL.PZGiK.2.EGiB_pg-2_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>pg-2</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:nazwaSkrocona>S.C. NOWAKOWIE</egb:nazwaSkrocona>
      <egb:status>5</egb:status>
    </egb:EGB_PodmiotGrupowy>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_WspolnotaGruntowa gml:id="PL.PZGiK.2.EGiB_wg-1_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>wg-1</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:nazwa>WSPÓLNOTA GRUNTOWA WSI PODGÓRZE</egb:nazwa>
      <egb:status>6</egb:status>
    </egb:EGB_WspolnotaGruntowa>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresPodmiotu gml:id="PL.PZGiK.2.EGiB_adr-1_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>adr-1</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:kraj>Polska</egb:kraj>
      <egb:miejscowosc>Żnin</egb:miejscowosc>
      <egb:kodPocztowy>88-400</egb:kodPocztowy>
      <egb:ulica>Długa</egb:ulica>
      <egb:numerPorzadkowy>1</egb:numerPorzadkowy>
      <egb:numerLokalu>2</egb:numerLokalu>
    </egb:EGB_AdresPodmiotu>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresPodmiotu gml:id="PL.PZGiK.2.EGiB_adr-2_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>adr-2</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:kraj>Polska</egb:kraj>
      <egb:miejscowosc>Żnin</egb:miejscowosc>
      <egb:kodPocztowy>88-400</egb:kodPocztowy>
      <egb:ulica>Kcyńska</egb:ulica>
      <egb:numerPorzadkowy>5</egb:numerPorzadkowy>
    </egb:EGB_AdresPodmiotu>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresPodmiotu gml:id="PL.PZGiK.2.EGiB_adr-3_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>adr-3</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:kraj>Polska</egb:kraj>
      <egb:miejscowosc>Żnin</egb:miejscowosc>
      <egb:kodPocztowy>88-400</egb:kodPocztowy>
      <egb:ulica>700-lecia</egb:ulica>
      <egb:numerPorzadkowy>39</egb:numerPorzadkowy>
    </egb:EGB_AdresPodmiotu>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresPodmiotu gml:id="PL.PZGiK.2.EGiB_adr-4_2024-12-31T10-00-00">
      <egb:idIIP>
        <egb:EGB_IdentyfikatorIIP>
          <egb:lokalnyId>adr-4</egb:lokalnyId>
          <egb:przestrzenNazw>PL.PZGiK.2.EGiB</egb:przestrzenNazw>
          <egb:wersjaId>2024-12-31T10:00:00</egb:wersjaId>
        </egb:EGB_IdentyfikatorIIP>
      </egb:idIIP>
      <egb:startObiekt>2024-12-31T10:00:00</egb:startObiekt>
      <egb:startWersjaObiekt>2024-12-31T10:00:00</egb:startWersjaObiekt>
      <egb:kraj>Polska</egb:kraj>
      <egb:miejscowosc>Żnin</egb:miejscowosc>
      <egb:kodPocztowy>88-400</egb:kodPocztowy>
      <egb:ulica>Rynek</egb:ulica>
      <egb:numerPorzadkowy>3</egb:numerPorzadkowy>
    </egb:EGB_AdresPodmiotu>
  </gml:featureMember>
</gml:FeatureCollection>
