<?xml version="1.0" encoding="UTF-8"?>
<!-- Nine square parcels of 20 m in a 3 x 3 grid, numbered row by row from the north-west:
       1 2 3
       4 5 6
       7 8 9
     so parcel 5 borders 2, 4, 6 and 8 along an edge and 1, 3, 7 and 9 at a corner only.
     Coordinates northing first, as the Polish grids write them. Each row of parcels is one
     registration unit with one owner. -->
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" gml:id="siatka">
  <gml:featureMember>
    <egb:EGB_ObrebEwidencyjny gml:id="OB-1">
      <egb:idObrebu>146501_1.0003</egb:idObrebu>
      <egb:nazwaWlasna>Siatka</egb:nazwaWlasna>
    </egb:EGB_ObrebEwidencyjny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-1">
      <egb:idDzialki>146501_1.0003.1</egb:idDzialki>
      <egb:geometria><gml:Polygon gml:id="G-1"><gml:exterior><gml:LinearRing><gml:posList>5800040.00 6500000.00 5800040.00 6500020.00 5800060.00 6500020.00 5800060.00 6500000.00 5800040.00 6500000.00</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></egb:geometria>
      <egb:JRG2 xlink:href="JRG-1"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-2">
      <egb:idDzialki>146501_1.0003.2</egb:idDzialki>
      <egb:geometria><gml:Polygon gml:id="G-2"><gml:exterior><gml:LinearRing><gml:posList>5800040.00 6500020.00 5800040.00 6500040.00 5800060.00 6500040.00 5800060.00 6500020.00 5800040.00 6500020.00</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></egb:geometria>
      <egb:JRG2 xlink:href="JRG-1"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-3">
      <egb:idDzialki>146501_1.0003.3</egb:idDzialki>
      <egb:geometria><gml:Polygon gml:id="G-3"><gml:exterior><gml:LinearRing><gml:posList>5800040.00 6500040.00 5800040.00 6500060.00 5800060.00 6500060.00 5800060.00 6500040.00 5800040.00 6500040.00</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></egb:geometria>
      <egb:JRG2 xlink:href="JRG-1"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-4">
      <egb:idDzialki>146501_1.0003.4</egb:idDzialki>
      <egb:geometria><gml:Polygon gml:id="G-4"><gml:exterior><gml:LinearRing><gml:posList>5800020.00 6500000.00 5800020.00 6500020.00 5800040.00 6500020.00 5800040.00 6500000.00 5800020.00 6500000.00</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></egb:geometria>
      <egb:JRG2 xlink:href="JRG-2"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-5">
      <egb:idDzialki>146501_1.0003.5</egb:idDzialki>
      <egb:geometria><gml:Polygon gml:id="G-5"><gml:exterior><gml:LinearRing><gml:posList>5800020.00 6500020.00 5800020.00 6500040.00 5800040.00 6500040.00 5800040.00 6500020.00 5800020.00 6500020.00</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></egb:geometria>
      <egb:JRG2 xlink:href="JRG-2"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-6">
      <egb:idDzialki>146501_1.0003.6</egb:idDzialki>
      <egb:geometria><gml:Polygon gml:id="G-6"><gml:exterior><gml:LinearRing><gml:posList>5800020.00 6500040.00 5800020.00 6500060.00 5800040.00 6500060.00 5800040.00 6500040.00 5800020.00 6500040.00</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></egb:geometria>
      <egb:JRG2 xlink:href="JRG-2"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-7">
      <egb:idDzialki>146501_1.0003.7</egb:idDzialki>
      <egb:geometria><gml:Polygon gml:id="G-7"><gml:exterior><gml:LinearRing><gml:posList>5800000.00 6500000.00 5800000.00 6500020.00 5800020.00 6500020.00 5800020.00 6500000.00 5800000.00 6500000.00</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></egb:geometria>
      <egb:JRG2 xlink:href="JRG-3"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-8">
      <egb:idDzialki>146501_1.0003.8</egb:idDzialki>
      <egb:geometria><gml:Polygon gml:id="G-8"><gml:exterior><gml:LinearRing><gml:posList>5800000.00 6500020.00 5800000.00 6500040.00 5800020.00 6500040.00 5800020.00 6500020.00 5800000.00 6500020.00</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></egb:geometria>
      <egb:JRG2 xlink:href="JRG-3"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-9">
      <egb:idDzialki>146501_1.0003.9</egb:idDzialki>
      <egb:geometria><gml:Polygon gml:id="G-9"><gml:exterior><gml:LinearRing><gml:posList>5800000.00 6500040.00 5800000.00 6500060.00 5800020.00 6500060.00 5800020.00 6500040.00 5800000.00 6500040.00</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></egb:geometria>
      <egb:JRG2 xlink:href="JRG-3"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_JednostkaRejestrowaGruntow gml:id="JRG-1">
      <egb:idJednostkiRejestrowej>146501_1.0003.G1</egb:idJednostkiRejestrowej>
    </egb:EGB_JednostkaRejestrowaGruntow>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-1">
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:przedmiotUdzialuWlasnosci><egb:EGB_JednostkaRejestrowa><egb:JRG xlink:href="JRG-1"/></egb:EGB_JednostkaRejestrowa></egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci><egb:EGB_Podmiot><egb:osobaFizyczna xlink:href="OF-1"/></egb:EGB_Podmiot></egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OF-1">
      <egb:pierwszeImie>Adam</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>Polny</egb:pierwszyCzlonNazwiska>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_JednostkaRejestrowaGruntow gml:id="JRG-2">
      <egb:idJednostkiRejestrowej>146501_1.0003.G2</egb:idJednostkiRejestrowej>
    </egb:EGB_JednostkaRejestrowaGruntow>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-2">
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:przedmiotUdzialuWlasnosci><egb:EGB_JednostkaRejestrowa><egb:JRG xlink:href="JRG-2"/></egb:EGB_JednostkaRejestrowa></egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci><egb:EGB_Podmiot><egb:osobaFizyczna xlink:href="OF-2"/></egb:EGB_Podmiot></egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OF-2">
      <egb:pierwszeImie>Beata</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>Łąkowa</egb:pierwszyCzlonNazwiska>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_JednostkaRejestrowaGruntow gml:id="JRG-3">
      <egb:idJednostkiRejestrowej>146501_1.0003.G3</egb:idJednostkiRejestrowej>
    </egb:EGB_JednostkaRejestrowaGruntow>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-3">
      <egb:rodzajPrawa>1</egb:rodzajPrawa>
      <egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
      <egb:przedmiotUdzialuWlasnosci><egb:EGB_JednostkaRejestrowa><egb:JRG xlink:href="JRG-3"/></egb:EGB_JednostkaRejestrowa></egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci><egb:EGB_Podmiot><egb:osobaFizyczna xlink:href="OF-3"/></egb:EGB_Podmiot></egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OF-3">
      <egb:pierwszeImie>Cezary</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>Leśny</egb:pierwszyCzlonNazwiska>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
</gml:FeatureCollection>
