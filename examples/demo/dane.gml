<?xml version="1.0" encoding="UTF-8"?>
<!-- kartolist-gen-egib: dane syntetyczne, ziarno 1, działek 36 -->
<gml:FeatureCollection
xmlns:gml="http://www.opengis.net/gml/3.2"
xmlns:xlink="http://www.w3.org/1999/xlink"
xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
xmlns:bt="urn:gugik:specyfikacje:gmlas:modelPodstawowy:1.0"
xmlns:bdz="urn:gugik:specyfikacje:gmlas:bazaDanychObiektowTopograficznych500:1.0"
xmlns:egb="urn:gugik:specyfikacje:gmlas:ewidencjaGruntowBudynkow:1.0"
gml:id="featureCollection">
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_a7127de0-10d5-45c9-bd33-2dbe7f306588_1998-09-04T08-17-19">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>a7127de0-10d5-45c9-bd33-2dbe7f306588</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>1998-09-04T08:17:19</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1987-09-04T08:17:19</egb:startObiekt>
<egb:startWersjaObiekt>1998-09-04T08:17:19</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_bb34ed34-3b56-402f-81ba-7e42599fb1d4_2008-07-12T15-49-10" xlink:type="simple"/>
<egb:idDzialki>041408_2.0001.3/1</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.f96a5212-1c2b-49d5-a451-417b68f8daf8" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460000.00 5790060.00 7460000.00 5790060.00 7460040.00 5790000.00 7460040.00 5790000.00 7460000.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/14237124/4</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.23</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>Ł</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIb</egb:OZK>
<egb:powierzchnia uom="ha">0.23</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_860f8bbe-3788-46f8-a643-2a450e54e3d0_2001-11-03T16-01-02" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_fd93f0e4-a960-4d6d-a36a-8df42e6c4617_2014-09-08T07-27-40">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:fd93f0e4-a960-4d6d-a36a-8df42e6c4617:2014-09-08T07:27:40</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>fd93f0e4-a960-4d6d-a36a-8df42e6c4617</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2014-09-08T07:27:40</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1986-09-08T07:27:40</egb:startObiekt>
<egb:startWersjaObiekt>2014-09-08T07:27:40</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:idDzialki>041408_2.0001.3/2</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.23</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.1ef71f1c-d7fb-4910-a10b-5e5861ca5683" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460040.00 5790060.00 7460040.00 5790060.00 7460080.00 5790000.00 7460080.00 5790000.00 7460040.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/13658198/8</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIa</egb:OZK>
<egb:powierzchnia uom="ha">0.23</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:3a600818-0de5-4ba2-87fc-dd4287fd669a"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_503c282a-0f85-493b-aefa-032d371548da_2021-01-22T11-56-38">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>503c282a-0f85-493b-aefa-032d371548da</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2021-01-22T11:56:38</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1992-01-22T11:56:38</egb:startObiekt>
<egb:startWersjaObiekt>2021-01-22T11:56:38</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_c5941700-2698-4b53-b78f-aeb53c5546f3_2009-05-18T14-52-20" xlink:type="simple"/>
<egb:idDzialki>041408_2.0001.3/3</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.472dbd0b-72ed-4400-8895-6effe305aaa3" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460080.00 5790060.00 7460080.00 5790060.00 7460120.00 5790000.00 7460120.00 5790000.00 7460080.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:poleEwidencyjne uom="ha">0.24</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIa</egb:OZK>
<egb:powierzchnia uom="ha">0.24</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_b4e94ea8-2b3d-410f-a140-75cca610e5eb_2021-11-11T10-13-06" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_490d6fa5-4325-4a54-a9c1-3acc5fcdb437_2006-04-12T13-44-43">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>490d6fa5-4325-4a54-a9c1-3acc5fcdb437</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2006-04-12T13:44:43</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1980-04-12T13:44:43</egb:startObiekt>
<egb:startWersjaObiekt>2006-04-12T13:44:43</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dc9c2987-f2d4-46a5-a08a-b30b83aa748f_1998-03-16T13-45-11" xlink:type="simple"/>
<egb:idDzialki>041408_2.0001.3/4</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.153fdf7c-1f96-4b6b-a386-9cf2f9bab220" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5789940.00 7460080.00 5790000.00 7460080.00 5790000.00 7460160.00 5789940.00 7460160.00 5789940.00 7460080.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:poleEwidencyjne uom="ha">0.23</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IVb</egb:OZK>
<egb:powierzchnia uom="ha">0.23</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_b4e94ea8-2b3d-410f-a140-75cca610e5eb_2021-11-11T10-13-06" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_780d62b3-75f2-4619-9638-a0d77541ee1b_2011-12-25T14-18-50">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>780d62b3-75f2-4619-9638-a0d77541ee1b</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2011-12-25T14:18:50</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1988-12-25T14:18:50</egb:startObiekt>
<egb:startWersjaObiekt>2011-12-25T14:18:50</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ec4aaea2-c577-4341-aaac-a10b73bbb353_2001-02-15T16-14-19" xlink:type="simple"/>
<egb:idDzialki>041408_2.0001.4</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.5983638e-9a3f-4d65-95dc-83e27fa3d7f1" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460120.00 5790060.00 7460120.00 5790060.00 7460160.00 5790000.00 7460160.00 5790000.00 7460120.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/72817964/4</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.22</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>V</egb:OZK>
<egb:powierzchnia uom="ha">0.22</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_9f81e423-b3d1-498a-b6ac-d3f7266285ed_2011-02-18T11-23-48" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_404f21fc-8839-4d56-ae33-baf97c76eb9f_2008-06-23T14-36-08">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>404f21fc-8839-4d56-ae33-baf97c76eb9f</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2008-06-23T14:36:08</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1988-06-23T14:36:08</egb:startObiekt>
<egb:startWersjaObiekt>2008-06-23T14:36:08</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_467ac5da-1bb9-44ea-bcbc-4a761ce173bb_2022-05-12T09-26-49" xlink:type="simple"/>
<egb:idDzialki>041408_2.0001.5</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.d028bb6e-1e8d-44cc-88d9-6f04d93750ca" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5789940.00 7459960.00 5790000.00 7459960.00 5790000.00 7460000.00 5789940.00 7460000.00 5789940.00 7459960.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/72817964/4</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.22</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IVb</egb:OZK>
<egb:powierzchnia uom="ha">0.22</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_9f81e423-b3d1-498a-b6ac-d3f7266285ed_2011-02-18T11-23-48" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_fcb0f88c-a5c6-4c63-bad6-0a503b27e974_2010-10-03T09-30-02">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>fcb0f88c-a5c6-4c63-bad6-0a503b27e974</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2010-10-03T09:30:02</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1991-10-03T09:30:02</egb:startObiekt>
<egb:startWersjaObiekt>2010-10-03T09:30:02</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ec4aaea2-c577-4341-aaac-a10b73bbb353_2001-02-15T16-14-19" xlink:type="simple"/>
<egb:idDzialki>041408_2.0001.9</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.5d96df0c-378f-43de-9f07-adbf756592ef" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790060.00 7460000.00 5790120.00 7460000.00 5790120.00 7460060.00 5790060.00 7460060.00 5790060.00 7460000.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/68996461/1</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.2</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IVa</egb:OZK>
<egb:powierzchnia uom="ha">0.2</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_9d4ebb19-129d-4ecd-ad04-6c52277ad874_2012-08-25T16-02-24" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_aaa09da4-e6b1-4253-8dac-e35b452eacab_1998-10-01T13-48-09">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:aaa09da4-e6b1-4253-8dac-e35b452eacab:1998-10-01T13:48:09</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>aaa09da4-e6b1-4253-8dac-e35b452eacab</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1998-10-01T13:48:09</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1998-10-01T13:48:09</egb:startObiekt>
<egb:startWersjaObiekt>1998-10-01T13:48:09</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f56c16d3-8a1a-4044-95ba-56887a7cb13c"/>
<egb:idDzialki>041408_2.0001.10</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.21</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.47b24a7f-9866-46ab-9abd-540202c18a20" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460160.00 5790060.00 7460160.00 5790060.00 7460200.00 5790000.00 7460200.00 5790000.00 7460160.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/02033470/0</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IVb</egb:OZK>
<egb:powierzchnia uom="ha">0.21</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:baae0c61-4297-4567-8598-f4b7cfdde4a9"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_51f5dbba-22a4-4780-8387-5f25b5f117ab_2007-05-10T16-54-46">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>51f5dbba-22a4-4780-8387-5f25b5f117ab</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2007-05-10T16:54:46</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1984-05-10T16:54:46</egb:startObiekt>
<egb:startWersjaObiekt>2007-05-10T16:54:46</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dc9c2987-f2d4-46a5-a08a-b30b83aa748f_1998-03-16T13-45-11" xlink:type="simple"/>
<egb:idDzialki>041408_2.0001.11</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.a2df07c4-c0f0-458f-884e-19ddd97ef287" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460200.00 5790060.00 7460200.00 5790060.00 7460240.00 5790000.00 7460240.00 5790000.00 7460200.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/02033470/0</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.2</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>VI</egb:OZK>
<egb:powierzchnia uom="ha">0.2</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_baae0c61-4297-4567-8598-f4b7cfdde4a9_2001-07-27T11-08-39" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_d1419e29-65fe-4667-8760-e1314d9ec917_2021-03-21T08-49-32">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>d1419e29-65fe-4667-8760-e1314d9ec917</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2021-03-21T08:49:32</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1994-03-21T08:49:32</egb:startObiekt>
<egb:startWersjaObiekt>2021-03-21T08:49:32</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dc9c2987-f2d4-46a5-a08a-b30b83aa748f_1998-03-16T13-45-11" xlink:type="simple"/>
<egb:idDzialki>041408_2.0001.12/1</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.220a89e9-3a41-42c7-986d-9bca19134b73" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460240.00 5790060.00 7460240.00 5790060.00 7460280.00 5790000.00 7460280.00 5790000.00 7460240.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:poleEwidencyjne uom="ha">0.21</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIb</egb:OZK>
<egb:powierzchnia uom="ha">0.21</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_9def9d06-6cc9-4c7a-9449-5f0e6bd98dc5_2007-12-24T15-22-30" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_f74c521f-0031-4e37-97c4-dc081fd1272f_2011-11-27T16-02-29">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:f74c521f-0031-4e37-97c4-dc081fd1272f:2011-11-27T16:02:29</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>f74c521f-0031-4e37-97c4-dc081fd1272f</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2011-11-27T16:02:29</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2002-11-27T16:02:29</egb:startObiekt>
<egb:startWersjaObiekt>2011-11-27T16:02:29</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:bb34ed34-3b56-402f-81ba-7e42599fb1d4"/>
<egb:idDzialki>041408_2.0001.12/2</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.2</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.19a221fb-ce44-46eb-bdb6-be9862c40b3e" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460280.00 5790060.00 7460280.00 5790060.00 7460320.00 5790000.00 7460320.00 5790000.00 7460280.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/38240021/1</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IVb</egb:OZK>
<egb:powierzchnia uom="ha">0.2</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c19b721d-0cf9-4db6-9b33-fc960947902a"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_e8088e4c-8838-48a2-92c1-1563c118b1e0_2003-06-23T16-06-43">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:e8088e4c-8838-48a2-92c1-1563c118b1e0:2003-06-23T16:06:43</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>e8088e4c-8838-48a2-92c1-1563c118b1e0</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2003-06-23T16:06:43</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2002-06-23T16:06:43</egb:startObiekt>
<egb:startWersjaObiekt>2003-06-23T16:06:43</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:idDzialki>041408_2.0001.13</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.27</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.3c240060-3d24-484a-96fe-a28bec6b1ea3" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790060.00 7460140.00 5790120.00 7460140.00 5790120.00 7460200.00 5790060.00 7460200.00 5790060.00 7460140.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerKW>LD1K/81790643/3</egb:numerKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IVb</egb:OZK>
<egb:powierzchnia uom="ha">0.27</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:5e820d3e-ea00-4664-a83a-cf9dccaf2b87"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_40b7704c-4988-4e5a-87cd-1366f98f6f89_2011-10-07T09-39-00">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>40b7704c-4988-4e5a-87cd-1366f98f6f89</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2011-10-07T09:39:00</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2005-10-07T09:39:00</egb:startObiekt>
<egb:startWersjaObiekt>2011-10-07T09:39:00</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_467ac5da-1bb9-44ea-bcbc-4a761ce173bb_2022-05-12T09-26-49" xlink:type="simple"/>
<egb:idDzialki>041408_2.0001.14</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.4f578b43-9fbb-470c-a87e-141379a1508c" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790060.00 7460060.00 5790120.00 7460060.00 5790120.00 7460140.00 5790060.00 7460140.00 5790060.00 7460060.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/82660056/6</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.2</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIa</egb:OZK>
<egb:powierzchnia uom="ha">0.2</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_188cb9cd-ee38-4c81-b1ce-8645cf0d4d28_2003-08-09T11-49-14" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_230f6cac-4a0c-4f9e-a6ea-72cf082ff6c2_2004-08-22T15-45-08">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:230f6cac-4a0c-4f9e-a6ea-72cf082ff6c2:2004-08-22T15:45:08</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>230f6cac-4a0c-4f9e-a6ea-72cf082ff6c2</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2004-08-22T15:45:08</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1984-08-22T15:45:08</egb:startObiekt>
<egb:startWersjaObiekt>2004-08-22T15:45:08</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ebabcd74-fc07-4b20-af4c-caadf24d152f"/>
<egb:idDzialki>041408_2.0001.15</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.21</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.7ab1b1a6-5bd5-4fbf-9210-41a49a9ef728" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460320.00 5790060.00 7460320.00 5790060.00 7460360.00 5790000.00 7460360.00 5790000.00 7460320.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/11392622/2</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>VI</egb:OZK>
<egb:powierzchnia uom="ha">0.21</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:89b1a285-caa6-4638-8cb9-c61824a32fcf"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_452969a1-4764-4cf1-a738-71a31fee48bb_2015-01-02T16-36-38">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:452969a1-4764-4cf1-a738-71a31fee48bb:2015-01-02T16:36:38</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>452969a1-4764-4cf1-a738-71a31fee48bb</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2015-01-02T16:36:38</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1985-01-02T16:36:38</egb:startObiekt>
<egb:startWersjaObiekt>2015-01-02T16:36:38</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:bb34ed34-3b56-402f-81ba-7e42599fb1d4"/>
<egb:idDzialki>041408_2.0001.16</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.21</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.514253d9-1aea-4719-bba4-5f0909ea4866" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460360.00 5790060.00 7460360.00 5790060.00 7460400.00 5790000.00 7460400.00 5790000.00 7460360.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerKW>LD1K/21540449/9</egb:numerKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIb</egb:OZK>
<egb:powierzchnia uom="ha">0.21</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:1aa2862e-faf4-4878-aaf8-8165d0e77120"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_c9fcd500-2b19-4b4b-a5e5-c83a05fe65ee_2007-11-02T14-12-59">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:c9fcd500-2b19-4b4b-a5e5-c83a05fe65ee:2007-11-02T14:12:59</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>c9fcd500-2b19-4b4b-a5e5-c83a05fe65ee</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2007-11-02T14:12:59</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2001-11-02T14:12:59</egb:startObiekt>
<egb:startWersjaObiekt>2007-11-02T14:12:59</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f56c16d3-8a1a-4044-95ba-56887a7cb13c"/>
<egb:idDzialki>041408_2.0001.17</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.24</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.7fbe8372-9186-472c-ba33-ebec5749788e" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460400.00 5790060.00 7460400.00 5790060.00 7460440.00 5790000.00 7460440.00 5790000.00 7460400.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerKW>LD1K/09823612/2</egb:numerKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIa</egb:OZK>
<egb:powierzchnia uom="ha">0.24</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:721d7bd3-9b2c-4704-a67e-a5355ee0ebca"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_fd627633-be6f-4959-a649-c50aaaea6186_2001-02-16T15-46-53">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:fd627633-be6f-4959-a649-c50aaaea6186:2001-02-16T15:46:53</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>fd627633-be6f-4959-a649-c50aaaea6186</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2001-02-16T15:46:53</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1996-02-16T15:46:53</egb:startObiekt>
<egb:startWersjaObiekt>2001-02-16T15:46:53</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ebabcd74-fc07-4b20-af4c-caadf24d152f"/>
<egb:idDzialki>041408_2.0001.18</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.23</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.82d4aef8-4545-4547-a495-df3e0323d101" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460440.00 5790060.00 7460440.00 5790060.00 7460480.00 5790000.00 7460480.00 5790000.00 7460440.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/09823612/2</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IVa</egb:OZK>
<egb:powierzchnia uom="ha">0.23</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:721d7bd3-9b2c-4704-a67e-a5355ee0ebca"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_d7060a84-6190-4092-8808-2081014fe2e2_2012-09-18T14-24-02">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>d7060a84-6190-4092-8808-2081014fe2e2</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2012-09-18T14:24:02</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1988-09-18T14:24:02</egb:startObiekt>
<egb:startWersjaObiekt>2012-09-18T14:24:02</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:bb34ed34-3b56-402f-81ba-7e42599fb1d4" xlink:type="simple"/>
<egb:idDzialki>041408_2.0001.22/1</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.9ac8526b-df5c-4419-8a9e-e0fd7323a4f0" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.00 7460480.00 5790060.00 7460480.00 5790060.00 7460520.00 5790000.00 7460520.00 5790000.00 7460480.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/09823612/2</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.24</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>Ł</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IVa</egb:OZK>
<egb:powierzchnia uom="ha">0.24</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:721d7bd3-9b2c-4704-a67e-a5355ee0ebca" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_dd1d900e-0935-477c-a035-0ddfe28aef83_1998-04-22T08-50-42">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:dd1d900e-0935-477c-a035-0ddfe28aef83:1998-04-22T08:50:42</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>dd1d900e-0935-477c-a035-0ddfe28aef83</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1998-04-22T08:50:42</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1987-04-22T08:50:42</egb:startObiekt>
<egb:startWersjaObiekt>1998-04-22T08:50:42</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:idDzialki>041408_2.0002.6</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.23</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.58658107-a882-4256-b048-d1b89582db9c" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460000.00 5793060.00 7460000.00 5793060.00 7460040.00 5793000.00 7460040.00 5793000.00 7460000.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/07567465/5</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIa</egb:OZK>
<egb:powierzchnia uom="ha">0.23</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c7593b53-0532-4a2e-a046-e7e3fcded2dc"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_f09be8a9-71a5-4bd1-bf14-f285edaaa097_2020-12-27T09-16-03">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:f09be8a9-71a5-4bd1-bf14-f285edaaa097:2020-12-27T09:16:03</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>f09be8a9-71a5-4bd1-bf14-f285edaaa097</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2020-12-27T09:16:03</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1994-12-27T09:16:03</egb:startObiekt>
<egb:startWersjaObiekt>2020-12-27T09:16:03</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:idDzialki>041408_2.0002.7/1</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.27</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.b9394f7a-5a08-4da9-b314-17a10c692ae0" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460040.00 5793060.00 7460040.00 5793060.00 7460080.00 5793000.00 7460080.00 5793000.00 7460040.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/51316415/5</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIa</egb:OZK>
<egb:powierzchnia uom="ha">0.27</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9a01f544-2dcd-48ce-bdd3-2d07524c189f"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_e7f66375-8611-4edf-8660-4825f4596b23_2013-03-28T10-23-53">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>e7f66375-8611-4edf-8660-4825f4596b23</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2013-03-28T10:23:53</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2005-03-28T10:23:53</egb:startObiekt>
<egb:startWersjaObiekt>2013-03-28T10:23:53</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ec4aaea2-c577-4341-aaac-a10b73bbb353_2001-02-15T16-14-19" xlink:type="simple"/>
<egb:idDzialki>041408_2.0002.7/2</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.934371a7-d0e4-4242-9709-1f29195b15de" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460080.00 5793060.00 7460080.00 5793060.00 7460120.00 5793000.00 7460120.00 5793000.00 7460080.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/99326310/0</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.22</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IVa</egb:OZK>
<egb:powierzchnia uom="ha">0.22</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_7dfec050-eac3-44bf-80cc-31a1fcec879a_2009-07-16T09-13-58" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_6f8394e1-f82b-499d-a637-79dd7deee23c_2024-09-21T14-48-19" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_0a0f76a6-603c-425a-9ee6-133c59ee6eea_2001-03-25T09-44-52">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:0a0f76a6-603c-425a-9ee6-133c59ee6eea:2001-03-25T09:44:52</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>0a0f76a6-603c-425a-9ee6-133c59ee6eea</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2001-03-25T09:44:52</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1982-03-25T09:44:52</egb:startObiekt>
<egb:startWersjaObiekt>2001-03-25T09:44:52</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dace78d6-387e-40c7-b648-d1d2d0c30157"/>
<egb:idDzialki>041408_2.0002.7/3</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.28</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.0c98d4ad-d275-45e8-b29f-557fcb3c5f39" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460120.00 5793060.00 7460120.00 5793060.00 7460160.00 5793000.00 7460160.00 5793000.00 7460120.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerKW>LD1K/72373251/1</egb:numerKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>VI</egb:OZK>
<egb:powierzchnia uom="ha">0.28</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_4819c10b-da65-4176-819f-bba968f12f16_2003-04-15T11-15-42"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_ea809236-1c34-4d17-a450-2f720953fd52_2023-06-24T07-46-05">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:ea809236-1c34-4d17-a450-2f720953fd52:2023-06-24T07:46:05</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>ea809236-1c34-4d17-a450-2f720953fd52</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2023-06-24T07:46:05</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1982-06-24T07:46:05</egb:startObiekt>
<egb:startWersjaObiekt>2023-06-24T07:46:05</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9218682e-d3c5-4d90-ab63-c7b1965291a4"/>
<egb:idDzialki>041408_2.0002.8</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.24</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.e05d4484-0d06-4950-b131-fc24af883867" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460160.00 5793060.00 7460160.00 5793060.00 7460200.00 5793000.00 7460200.00 5793000.00 7460160.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/46845955/5</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>VI</egb:OZK>
<egb:powierzchnia uom="ha">0.24</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:4f720ddb-0158-4052-afff-e7d1c4fe8831"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_42fc910b-afcb-4d70-b4d3-a093c2457d1a_2022-03-22T16-20-31">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>42fc910b-afcb-4d70-b4d3-a093c2457d1a</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2022-03-22T16:20:31</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1982-03-22T16:20:31</egb:startObiekt>
<egb:startWersjaObiekt>2022-03-22T16:20:31</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9218682e-d3c5-4d90-ab63-c7b1965291a4" xlink:type="simple"/>
<egb:idDzialki>041408_2.0002.9/1</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.35d3ee10-7354-4c42-972a-a0e736c298e6" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460200.00 5793060.00 7460200.00 5793060.00 7460240.00 5793000.00 7460240.00 5793000.00 7460200.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/49645849/9</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.24</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IVa</egb:OZK>
<egb:powierzchnia uom="ha">0.24</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_3313c8d6-3c24-4f06-a057-d5e6ef1211d3_2005-02-28T07-26-25" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_6f8394e1-f82b-499d-a637-79dd7deee23c_2024-09-21T14-48-19" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_395e6d3f-caf5-4650-b7d6-e1f0bca02dbf_2014-12-13T14-36-56">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>395e6d3f-caf5-4650-b7d6-e1f0bca02dbf</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2014-12-13T14:36:56</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2004-12-13T14:36:56</egb:startObiekt>
<egb:startWersjaObiekt>2014-12-13T14:36:56</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_c5941700-2698-4b53-b78f-aeb53c5546f3_2009-05-18T14-52-20" xlink:type="simple"/>
<egb:idDzialki>041408_2.0002.9/2</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.523f15a3-4a48-4357-a192-9e05196aafc0" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460240.00 5793060.00 7460240.00 5793060.00 7460280.00 5793000.00 7460280.00 5793000.00 7460240.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/45432279/9</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.23</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>V</egb:OZK>
<egb:powierzchnia uom="ha">0.23</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_19180b8c-fbcf-4e3a-8256-3bb77d160f9a_2001-07-19T15-45-54" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_6f8394e1-f82b-499d-a637-79dd7deee23c_2024-09-21T14-48-19" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_5962f2a4-9b61-4de6-beb8-5e34aa1783eb_2007-10-05T14-19-25">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>5962f2a4-9b61-4de6-beb8-5e34aa1783eb</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2007-10-05T14:19:25</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2002-10-05T14:19:25</egb:startObiekt>
<egb:startWersjaObiekt>2007-10-05T14:19:25</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_9218682e-d3c5-4d90-ab63-c7b1965291a4_2014-11-08T07-48-38" xlink:type="simple"/>
<egb:idDzialki>041408_2.0002.9/3</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.a676b0e5-491c-4005-9289-8501874bb85f" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460280.00 5793060.00 7460280.00 5793060.00 7460320.00 5793000.00 7460320.00 5793000.00 7460280.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/45432279/9</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.23</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>Ł</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIa</egb:OZK>
<egb:powierzchnia uom="ha">0.23</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_19180b8c-fbcf-4e3a-8256-3bb77d160f9a_2001-07-19T15-45-54" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_6f8394e1-f82b-499d-a637-79dd7deee23c_2024-09-21T14-48-19" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_3bd0f199-927a-430d-be27-90197d78c6d0_2018-12-18T14-19-00">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>3bd0f199-927a-430d-be27-90197d78c6d0</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2018-12-18T14:19:00</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1984-12-18T14:19:00</egb:startObiekt>
<egb:startWersjaObiekt>2018-12-18T14:19:00</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_950929f3-1ee2-4b38-ab56-693274a9f86d_2017-02-12T16-10-47" xlink:type="simple"/>
<egb:idDzialki>041408_2.0002.9/4</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.6f42626e-476d-4809-9380-7cd0e790163c" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460320.00 5793060.00 7460320.00 5793060.00 7460360.00 5793000.00 7460360.00 5793000.00 7460320.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/45432279/9</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.21</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>VI</egb:OZK>
<egb:powierzchnia uom="ha">0.21</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="PL.PZGiK.207.EGiB_19180b8c-fbcf-4e3a-8256-3bb77d160f9a_2001-07-19T15-45-54" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_2d0c8711-c9fa-4eaf-bd35-ae9eba419df5_2015-12-28T16-33-56">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:2d0c8711-c9fa-4eaf-bd35-ae9eba419df5:2015-12-28T16:33:56</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>2d0c8711-c9fa-4eaf-bd35-ae9eba419df5</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2015-12-28T16:33:56</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1982-12-28T16:33:56</egb:startObiekt>
<egb:startWersjaObiekt>2015-12-28T16:33:56</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:idDzialki>041408_2.0002.10/1</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.26</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.d422166e-83d8-4711-92a6-ce89fdad169f" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460360.00 5793060.00 7460360.00 5793060.00 7460400.00 5793000.00 7460400.00 5793000.00 7460360.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/45432279/9</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>V</egb:OZK>
<egb:powierzchnia uom="ha">0.26</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:19180b8c-fbcf-4e3a-8256-3bb77d160f9a"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_8a4fb51f-b430-49cc-a291-e8e6d8f38be5_1996-02-16T15-57-47">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:8a4fb51f-b430-49cc-a291-e8e6d8f38be5:1996-02-16T15:57:47</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>8a4fb51f-b430-49cc-a291-e8e6d8f38be5</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1996-02-16T15:57:47</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1996-02-16T15:57:47</egb:startObiekt>
<egb:startWersjaObiekt>1996-02-16T15:57:47</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:idDzialki>041408_2.0002.10/2</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.2</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.378ff245-6e7b-4aad-afc7-282090abb5c9" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460400.00 5793060.00 7460400.00 5793060.00 7460440.00 5793000.00 7460440.00 5793000.00 7460400.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/45432279/9</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>Ł</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>VI</egb:OZK>
<egb:powierzchnia uom="ha">0.2</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:19180b8c-fbcf-4e3a-8256-3bb77d160f9a"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_f24aaa82-1c93-42de-9a76-78e0cc4790c3_2015-05-26T15-48-29">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:f24aaa82-1c93-42de-9a76-78e0cc4790c3:2015-05-26T15:48:29</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>f24aaa82-1c93-42de-9a76-78e0cc4790c3</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2015-05-26T15:48:29</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1984-05-26T15:48:29</egb:startObiekt>
<egb:startWersjaObiekt>2015-05-26T15:48:29</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ebabcd74-fc07-4b20-af4c-caadf24d152f_2007-11-12T07-12-00"/>
<egb:idDzialki>041408_2.0002.11</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.2</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.c981e8ef-c0d7-4980-a5a4-0d22cc6e6b27" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460440.00 5793060.00 7460440.00 5793060.00 7460480.00 5793000.00 7460480.00 5793000.00 7460440.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/81457343/3</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIa</egb:OZK>
<egb:powierzchnia uom="ha">0.2</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:49b643fe-136a-456d-9391-b8b1d873b8d5"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_724968bf-50fb-4985-a510-5cc028b73ff7_2002-12-09T09-33-17">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>724968bf-50fb-4985-a510-5cc028b73ff7</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2002-12-09T09:33:17</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1996-12-09T09:33:17</egb:startObiekt>
<egb:startWersjaObiekt>2002-12-09T09:33:17</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_f56c16d3-8a1a-4044-95ba-56887a7cb13c_2004-12-23T09-00-34" xlink:type="simple"/>
<egb:idDzialki>041408_2.0002.12</egb:idDzialki>
<egb:geometria>
<gml:Polygon gml:id="geom.880b0f03-0387-488d-b37f-5571248fdb0b" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460480.00 5793060.00 7460480.00 5793060.00 7460520.00 5793000.00 7460520.00 5793000.00 7460480.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:numerKW>LD1K/81457343/3</egb:numerKW>
<egb:poleEwidencyjne uom="ha">0.25</egb:poleEwidencyjne>
<egb:dokladnoscReprezentacjiPola>1</egb:dokladnoscReprezentacjiPola>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>Ł</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIa</egb:OZK>
<egb:powierzchnia uom="ha">0.25</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:49b643fe-136a-456d-9391-b8b1d873b8d5" xlink:type="simple"/>
<egb:lokalizacjaDzialki xlink:href="PL.PZGiK.207.EGiB_6f8394e1-f82b-499d-a637-79dd7deee23c_2024-09-21T14-48-19" xlink:type="simple"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_eadadc71-dcef-43a4-83c7-eee7accf5334_2015-11-01T14-25-04">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:eadadc71-dcef-43a4-83c7-eee7accf5334:2015-11-01T14:25:04</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>eadadc71-dcef-43a4-83c7-eee7accf5334</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2015-11-01T14:25:04</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1985-11-01T14:25:04</egb:startObiekt>
<egb:startWersjaObiekt>2015-11-01T14:25:04</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ebabcd74-fc07-4b20-af4c-caadf24d152f"/>
<egb:idDzialki>041408_2.0002.13/1</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.22</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.2d5aea24-ee52-463e-8e0e-438c74901ce8" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460520.00 5793060.00 7460520.00 5793060.00 7460560.00 5793000.00 7460560.00 5793000.00 7460520.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/39650126/6</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>VI</egb:OZK>
<egb:powierzchnia uom="ha">0.22</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:61321510-42ef-4666-abb8-5b90f5d0969b"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_3cc3eb1e-c680-46a7-a29b-83ef665dfdc8_2023-01-02T13-06-23">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:3cc3eb1e-c680-46a7-a29b-83ef665dfdc8:2023-01-02T13:06:23</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>3cc3eb1e-c680-46a7-a29b-83ef665dfdc8</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2023-01-02T13:06:23</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2000-01-02T13:06:23</egb:startObiekt>
<egb:startWersjaObiekt>2023-01-02T13:06:23</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9218682e-d3c5-4d90-ab63-c7b1965291a4"/>
<egb:idDzialki>041408_2.0002.13/2</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.27</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.7f47523b-a0d0-46bc-9b02-c111519b7b0b" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460560.00 5793060.00 7460560.00 5793060.00 7460600.00 5793000.00 7460600.00 5793000.00 7460560.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/30964941/1</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>VI</egb:OZK>
<egb:powierzchnia uom="ha">0.27</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6a9eafc1-357d-42cd-a24a-bf181ad58172"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_f07d4a06-4674-4f95-9adb-f68845ccbb8f_2013-10-22T10-32-40">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:f07d4a06-4674-4f95-9adb-f68845ccbb8f:2013-10-22T10:32:40</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>f07d4a06-4674-4f95-9adb-f68845ccbb8f</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2013-10-22T10:32:40</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1989-10-22T10:32:40</egb:startObiekt>
<egb:startWersjaObiekt>2013-10-22T10:32:40</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:467ac5da-1bb9-44ea-bcbc-4a761ce173bb"/>
<egb:idDzialki>041408_2.0002.14</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.2</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.50b24110-6624-4ab2-8598-cdc1d6ff29e6" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460600.00 5793060.00 7460600.00 5793060.00 7460640.00 5793000.00 7460640.00 5793000.00 7460600.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerKW>LD1K/30964941/1</egb:numerKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>V</egb:OZK>
<egb:powierzchnia uom="ha">0.2</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6a9eafc1-357d-42cd-a24a-bf181ad58172"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_4857c84e-2a67-4642-9811-9b827f87d2b6_2021-08-25T13-55-05">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:4857c84e-2a67-4642-9811-9b827f87d2b6:2021-08-25T13:55:05</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>4857c84e-2a67-4642-9811-9b827f87d2b6</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2021-08-25T13:55:05</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1996-08-25T13:55:05</egb:startObiekt>
<egb:startWersjaObiekt>2021-08-25T13:55:05</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:467ac5da-1bb9-44ea-bcbc-4a761ce173bb"/>
<egb:idDzialki>041408_2.0002.15</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.27</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.bc6cf923-263f-412e-aa5c-a74d976fbab6" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460640.00 5793060.00 7460640.00 5793060.00 7460680.00 5793000.00 7460680.00 5793000.00 7460640.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerElektronicznejKW>LD1K/30964941/1</egb:numerElektronicznejKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>IIIa</egb:OZK>
<egb:powierzchnia uom="ha">0.27</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6a9eafc1-357d-42cd-a24a-bf181ad58172"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_b6f5e622-0d42-430f-97a9-6f2d2d78112b_2001-02-21T11-18-03">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:b6f5e622-0d42-430f-97a9-6f2d2d78112b:2001-02-21T11:18:03</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>b6f5e622-0d42-430f-97a9-6f2d2d78112b</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2001-02-21T11:18:03</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1993-02-21T11:18:03</egb:startObiekt>
<egb:startWersjaObiekt>2001-02-21T11:18:03</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f56c16d3-8a1a-4044-95ba-56887a7cb13c"/>
<egb:idDzialki>041408_2.0002.16</egb:idDzialki>
<egb:powierzchniaEwidencyjna uom="ha">0.28</egb:powierzchniaEwidencyjna>
<egb:geometria>
<gml:Polygon gml:id="geom.4147e629-8350-40c2-97b8-88a1970c18ef" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.00 7460680.00 5793060.00 7460680.00 5793060.00 7460720.00 5793000.00 7460720.00 5793000.00 7460680.00</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</egb:geometria>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:numerKW>LD1K/30964941/1</egb:numerKW>
<egb:informacjaODokladnReprezentacjiPola>1</egb:informacjaODokladnReprezentacjiPola>
<egb:lokalizacjaDzialki2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
<egb:klasouzytek>
<egb:EGB_Klasouzytek>
<egb:OFU>R</egb:OFU>
<egb:OZU>R</egb:OZU>
<egb:OZK>VI</egb:OZK>
<egb:powierzchnia uom="ha">0.28</egb:powierzchnia>
</egb:EGB_Klasouzytek>
</egb:klasouzytek>
<egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6a9eafc1-357d-42cd-a24a-bf181ad58172"/>
</egb:EGB_DzialkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_ObrebEwidencyjny gml:id="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341:2022-08-08T08:47:39</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>cb8b771b-6abe-4200-8724-4aacd9ea8341</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2022-08-08T08:47:39</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1994-08-08T08:47:39</egb:startObiekt>
<egb:startWersjaObiekt>2022-08-08T08:47:39</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:geometria>
<gml:MultiSurface gml:id="geom.e95ccc26-6cda-4245-8c37-de11a2e69579" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:surfaceMember>
<gml:Polygon gml:id="geom.5ef51f49-e3b0-4e2e-be3c-0b231a0b3ff9" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5790000.0 7460000.0 5791600.0 7460000.0 5791600.0 7461600.0 5790000.0 7461600.0 5790000.0 7460000.0</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</gml:surfaceMember>
</gml:MultiSurface>
</egb:geometria>
<egb:idObrebu>041408_2.0001</egb:idObrebu>
<egb:nazwaWlasna>Źrebięta</egb:nazwaWlasna>
<egb:lokalizacjaObrebu xlink:href="PL.PZGiK.207.EGiB_c277c5a9-50de-4080-bb94-3f300edaef88_2003-07-16T15-06-16"/>
</egb:EGB_ObrebEwidencyjny>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_ObrebEwidencyjny gml:id="PL.PZGiK.207.EGiB_6f8394e1-f82b-499d-a637-79dd7deee23c_2024-09-21T14-48-19">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c:2024-09-21T14:48:19</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>6f8394e1-f82b-499d-a637-79dd7deee23c</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2024-09-21T14:48:19</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1995-09-21T14:48:19</egb:startObiekt>
<egb:startWersjaObiekt>2024-09-21T14:48:19</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ebabcd74-fc07-4b20-af4c-caadf24d152f_2007-11-12T07-12-00"/>
<egb:geometria>
<gml:MultiSurface gml:id="geom.183fabb7-751a-484a-97c3-9507ef953f0f" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:surfaceMember>
<gml:Polygon gml:id="geom.90476655-2b75-4de5-b025-4c2961e1c5cb" srsName="urn:ogc:def:crs:EPSG::2178">
<gml:exterior>
<gml:LinearRing>
<gml:posList>5793000.0 7460000.0 5794600.0 7460000.0 5794600.0 7461600.0 5793000.0 7461600.0 5793000.0 7460000.0</gml:posList>
</gml:LinearRing>
</gml:exterior>
</gml:Polygon>
</gml:surfaceMember>
</gml:MultiSurface>
</egb:geometria>
<egb:idObrebu>041408_2.0002</egb:idObrebu>
<egb:nazwaWlasna>Bąkowiec</egb:nazwaWlasna>
<egb:lokalizacjaObrebu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c277c5a9-50de-4080-bb94-3f300edaef88"/>
</egb:EGB_ObrebEwidencyjny>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaEwidencyjna gml:id="PL.PZGiK.207.EGiB_c277c5a9-50de-4080-bb94-3f300edaef88_2003-07-16T15-06-16">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:c277c5a9-50de-4080-bb94-3f300edaef88:2003-07-16T15:06:16</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>c277c5a9-50de-4080-bb94-3f300edaef88</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2003-07-16T15:06:16</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1983-07-16T15:06:16</egb:startObiekt>
<egb:startWersjaObiekt>2003-07-16T15:06:16</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dace78d6-387e-40c7-b648-d1d2d0c30157"/>
<egb:idJednostkiEwid>041408_2</egb:idJednostkiEwid>
<egb:nazwaWlasna>Łęczyca</egb:nazwaWlasna>
</egb:EGB_JednostkaEwidencyjna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_741daba2-73c2-421c-85a3-808c05c345a9_2008-06-02T14-19-46">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>741daba2-73c2-421c-85a3-808c05c345a9</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2008-06-02T14:19:46</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2002-06-02T14:19:46</egb:startObiekt>
<egb:startWersjaObiekt>2008-06-02T14:19:46</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_2c99840c-f67e-4eff-8542-14738370ff98_2019-09-09T08-48-53" xlink:type="simple"/>
<egb:osobaFizyczna2 xlink:href="PL.PZGiK.207.EGiB_8949eefd-8ea7-483c-9f0d-ac24d293fe24_2000-08-03T12-28-00" xlink:type="simple"/>
<egb:osobaFizyczna3 xlink:href="PL.PZGiK.207.EGiB_65566125-2cbe-4808-82ee-597e044b51ea_2002-08-05T15-08-03" xlink:type="simple"/>
<egb:status>34</egb:status>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_9f529f1f-1c4c-4e0b-9b21-a6218da4a9ce_2006-11-16T07-21-20">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>9f529f1f-1c4c-4e0b-9b21-a6218da4a9ce</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2006-11-16T07:21:20</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2005-11-16T07:21:20</egb:startObiekt>
<egb:startWersjaObiekt>2006-11-16T07:21:20</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_950929f3-1ee2-4b38-ab56-693274a9f86d_2017-02-12T16-10-47" xlink:type="simple"/>
<egb:osobaFizyczna2 xlink:href="PL.PZGiK.207.EGiB_c153de58-0a87-4048-a7d4-c29557d99747_2020-09-21T15-59-53" xlink:type="simple"/>
<egb:osobaFizyczna3 xlink:href="PL.PZGiK.207.EGiB_f79f8917-a827-49d9-b902-7f1a6d790d71_2013-01-01T15-58-16" xlink:type="simple"/>
<egb:status>34</egb:status>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_b68de26c-36b7-4276-86eb-3a3adb3a07f1_1996-04-14T12-19-06">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>b68de26c-36b7-4276-86eb-3a3adb3a07f1</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>1996-04-14T12:19:06</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1988-04-14T12:19:06</egb:startObiekt>
<egb:startWersjaObiekt>1996-04-14T12:19:06</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_2c99840c-f67e-4eff-8542-14738370ff98_2019-09-09T08-48-53" xlink:type="simple"/>
<egb:osobaFizyczna2 xlink:href="PL.PZGiK.207.EGiB_9d06909d-0152-4ea6-b0d2-22a328f060b0_2022-11-24T07-13-51" xlink:type="simple"/>
<egb:status>34</egb:status>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_683d068f-ec0b-41a7-83b4-d3a88a46309d_2003-09-20T16-34-07">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:683d068f-ec0b-41a7-83b4-d3a88a46309d:2003-09-20T16:34:07</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>683d068f-ec0b-41a7-83b4-d3a88a46309d</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2003-09-20T16:34:07</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1993-09-20T16:34:07</egb:startObiekt>
<egb:startWersjaObiekt>2003-09-20T16:34:07</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:status>34</egb:status>
<egb:osobaFizyczna2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:945a1a91-f2b4-49f3-b4c0-46e0bee2daa6"/>
<egb:osobaFizyczna3 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:51abeba8-a364-4227-80b5-3a00b33c9954"/>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_2e019ceb-2514-4843-903a-f3c073a434bd_2017-06-13T12-31-32">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>2e019ceb-2514-4843-903a-f3c073a434bd</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2017-06-13T12:31:32</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1986-06-13T12:31:32</egb:startObiekt>
<egb:startWersjaObiekt>2017-06-13T12:31:32</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:bb34ed34-3b56-402f-81ba-7e42599fb1d4" xlink:type="simple"/>
<egb:osobaFizyczna2 xlink:href="PL.PZGiK.207.EGiB_38124601-6cad-41dd-b780-859b9ba98a38_2010-04-08T09-49-11" xlink:type="simple"/>
<egb:osobaFizyczna3 xlink:href="PL.PZGiK.207.EGiB_c95f09f7-737e-44aa-9125-c0cd5b7c97d2_2008-05-03T16-24-04" xlink:type="simple"/>
<egb:status>34</egb:status>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_fc5970e4-e1ce-4c01-a39c-62580b1fc406_2002-01-24T15-09-52">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>fc5970e4-e1ce-4c01-a39c-62580b1fc406</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2002-01-24T15:09:52</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1993-01-24T15:09:52</egb:startObiekt>
<egb:startWersjaObiekt>2002-01-24T15:09:52</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_c5941700-2698-4b53-b78f-aeb53c5546f3_2009-05-18T14-52-20" xlink:type="simple"/>
<egb:osobaFizyczna2 xlink:href="PL.PZGiK.207.EGiB_a0006042-c07e-4b53-9c71-08ba2a2edf6d_2021-01-12T11-19-11" xlink:type="simple"/>
<egb:osobaFizyczna3 xlink:href="PL.PZGiK.207.EGiB_2d2a34d7-4b67-4b87-a3ca-8a721eb39e2d_2004-04-15T11-49-52" xlink:type="simple"/>
<egb:status>34</egb:status>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_c6fd3e76-37a7-47fe-b7aa-83e01f80858f_2022-09-17T08-28-12">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:c6fd3e76-37a7-47fe-b7aa-83e01f80858f:2022-09-17T08:28:12</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>c6fd3e76-37a7-47fe-b7aa-83e01f80858f</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2022-09-17T08:28:12</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1986-09-17T08:28:12</egb:startObiekt>
<egb:startWersjaObiekt>2022-09-17T08:28:12</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:2c99840c-f67e-4eff-8542-14738370ff98"/>
<egb:status>34</egb:status>
<egb:osobaFizyczna2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:67508f1a-943e-465d-b021-34fa65f82834"/>
<egb:osobaFizyczna3 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:8d1c0cc5-99e5-431a-a73a-612c45afee97"/>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_8d92bfa2-d765-4410-9478-d0b821b7a55c_2011-09-24T14-11-10">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>8d92bfa2-d765-4410-9478-d0b821b7a55c</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2011-09-24T14:11:10</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2002-09-24T14:11:10</egb:startObiekt>
<egb:startWersjaObiekt>2011-09-24T14:11:10</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_f56c16d3-8a1a-4044-95ba-56887a7cb13c_2004-12-23T09-00-34" xlink:type="simple"/>
<egb:osobaFizyczna2 xlink:href="PL.PZGiK.207.EGiB_33ef85e1-13f9-4a5c-a834-ad3c94fbdcc0_2022-05-17T13-50-04" xlink:type="simple"/>
<egb:osobaFizyczna3 xlink:href="PL.PZGiK.207.EGiB_45755c36-6db8-40ea-959e-4de2a22ae6d9_2024-02-10T12-36-03" xlink:type="simple"/>
<egb:status>34</egb:status>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_c97fee37-7e56-4c28-acbf-e4b14b9c41af_2014-03-15T12-25-55">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:c97fee37-7e56-4c28-acbf-e4b14b9c41af:2014-03-15T12:25:55</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>c97fee37-7e56-4c28-acbf-e4b14b9c41af</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2014-03-15T12:25:55</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1996-03-15T12:25:55</egb:startObiekt>
<egb:startWersjaObiekt>2014-03-15T12:25:55</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:status>34</egb:status>
<egb:osobaFizyczna2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:5143c743-bca4-48ba-af0d-17a44f6fc465"/>
<egb:osobaFizyczna3 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:3ee62483-6acd-4094-bd60-e273cb083c84"/>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_8c806bd5-9fd1-49b6-b22d-62111e4a9aaa_2014-04-15T16-20-15">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>8c806bd5-9fd1-49b6-b22d-62111e4a9aaa</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2014-04-15T16:20:15</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1992-04-15T16:20:15</egb:startObiekt>
<egb:startWersjaObiekt>2014-04-15T16:20:15</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ec4aaea2-c577-4341-aaac-a10b73bbb353_2001-02-15T16-14-19" xlink:type="simple"/>
<egb:osobaFizyczna2 xlink:href="PL.PZGiK.207.EGiB_e9ee5cd0-222f-4025-9a4e-cceb768bb663_2000-02-01T12-37-44" xlink:type="simple"/>
<egb:osobaFizyczna3 xlink:href="PL.PZGiK.207.EGiB_21ab5616-e5e0-445a-b5f8-38c250ccd304_2002-09-03T10-48-44" xlink:type="simple"/>
<egb:status>34</egb:status>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_b2b1215d-3ef0-4314-8f05-4868c2a1a8e2_1998-10-23T09-02-24">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:b2b1215d-3ef0-4314-8f05-4868c2a1a8e2:1998-10-23T09:02:24</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>b2b1215d-3ef0-4314-8f05-4868c2a1a8e2</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1998-10-23T09:02:24</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1989-10-23T09:02:24</egb:startObiekt>
<egb:startWersjaObiekt>1998-10-23T09:02:24</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:status>34</egb:status>
<egb:osobaFizyczna2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:146cd817-952b-42f6-acf4-aa3f9e722283"/>
<egb:osobaFizyczna3 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:7f05aa52-f630-45d5-87bc-7b68c736a1f6"/>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Malzenstwo gml:id="PL.PZGiK.207.EGiB_48a1133b-eeff-44b5-8337-cb713816562e_2009-12-14T15-28-28">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:48a1133b-eeff-44b5-8337-cb713816562e:2009-12-14T15:28:28</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>48a1133b-eeff-44b5-8337-cb713816562e</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2009-12-14T15:28:28</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1992-12-14T15:28:28</egb:startObiekt>
<egb:startWersjaObiekt>2009-12-14T15:28:28</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dace78d6-387e-40c7-b648-d1d2d0c30157"/>
<egb:status>34</egb:status>
<egb:osobaFizyczna2 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ec4e449f-ebbb-402b-a9a0-935791ab5bcf"/>
<egb:osobaFizyczna3 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:14001982-6821-4c32-b253-cf92f7af0275"/>
</egb:EGB_Malzenstwo>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_8949eefd-8ea7-483c-9f0d-ac24d293fe24_2000-08-03T12-28-00">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:8949eefd-8ea7-483c-9f0d-ac24d293fe24:2000-08-03T12:28:00</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>8949eefd-8ea7-483c-9f0d-ac24d293fe24</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2000-08-03T12:28:00</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2000-08-03T12:28:00</egb:startObiekt>
<egb:startWersjaObiekt>2000-08-03T12:28:00</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f56c16d3-8a1a-4044-95ba-56887a7cb13c"/>
<egb:pierwszeImie>Krzysztof</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Źróbek</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000000</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Marian</egb:drugieImie>
<egb:imieMatki>Jagoda</egb:imieMatki>
<egb:imieOjca>Jan</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:005c99bc-0b9a-4073-9582-c247f89610d5"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_65566125-2cbe-4808-82ee-597e044b51ea_2002-08-05T15-08-03">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:65566125-2cbe-4808-82ee-597e044b51ea:2002-08-05T15:08:03</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>65566125-2cbe-4808-82ee-597e044b51ea</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2002-08-05T15:08:03</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1986-08-05T15:08:03</egb:startObiekt>
<egb:startWersjaObiekt>2002-08-05T15:08:03</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dace78d6-387e-40c7-b648-d1d2d0c30157"/>
<egb:pierwszeImie>Barbara</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Źróbek</egb:pierwszyCzlonNazwiska>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000001</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie nilReason="inapplicable" xsi:nil="true"/>
<egb:imieMatki>Bogumiła</egb:imieMatki>
<egb:imieOjca>Wojciech</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:005c99bc-0b9a-4073-9582-c247f89610d5"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_895b4f1e-088e-4318-89a3-2aac05b04cc8_2019-01-19T11-36-21">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:895b4f1e-088e-4318-89a3-2aac05b04cc8:2019-01-19T11:36:21</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>895b4f1e-088e-4318-89a3-2aac05b04cc8</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2019-01-19T11:36:21</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1991-01-19T11:36:21</egb:startObiekt>
<egb:startWersjaObiekt>2019-01-19T11:36:21</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:2c99840c-f67e-4eff-8542-14738370ff98"/>
<egb:pierwszeImie>Stefan</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Chmielewski</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000002</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie nilReason="inapplicable" xsi:nil="true"/>
<egb:imieMatki>Alicja</egb:imieMatki>
<egb:imieOjca>Tomasz</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:8c7ef957-ac21-4a74-8453-7aa43fbcf36b"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_c5a982a5-1076-42ec-9786-492019d6e5a8_1997-11-17T15-56-06">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:c5a982a5-1076-42ec-9786-492019d6e5a8:1997-11-17T15:56:06</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>c5a982a5-1076-42ec-9786-492019d6e5a8</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1997-11-17T15:56:06</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1997-11-17T15:56:06</egb:startObiekt>
<egb:startWersjaObiekt>1997-11-17T15:56:06</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:pierwszeImie>Łukasz</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Wojciechowski</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000003</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie nilReason="inapplicable" xsi:nil="true"/>
<egb:imieMatki>Bogumiła</egb:imieMatki>
<egb:imieOjca>Bogusław</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c3d77cfc-accf-4da1-af8c-e3d163c9ef55"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_38a58e0a-69d0-4696-9e27-d507d9ddf0fe_2002-07-12T16-03-37">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>38a58e0a-69d0-4696-9e27-d507d9ddf0fe</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2002-07-12T16:03:37</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1992-07-12T16:03:37</egb:startObiekt>
<egb:startWersjaObiekt>2002-07-12T16:03:37</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ebabcd74-fc07-4b20-af4c-caadf24d152f_2007-11-12T07-12-00" xlink:type="simple"/>
<egb:pierwszeImie>Tadeusz</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>WRÓBEL</egb:pierwszyCzlonNazwiska>
<egb:drugieImie>Zygmunt</egb:drugieImie>
<egb:imieOjca>Mirosław</egb:imieOjca>
<egb:imieMatki>Małgorzata</egb:imieMatki>
<egb:pesel>001000000004</egb:pesel>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_3df3a665-449e-4cc7-aec6-0475e45306d0_2016-01-23T13-57-40" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_fd1b299c-04fa-4766-91d2-2d2660a36ac4_2019-06-26T13-48-11">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>fd1b299c-04fa-4766-91d2-2d2660a36ac4</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2019-06-26T13:48:11</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1988-06-26T13:48:11</egb:startObiekt>
<egb:startWersjaObiekt>2019-06-26T13:48:11</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_bb34ed34-3b56-402f-81ba-7e42599fb1d4_2008-07-12T15-49-10" xlink:type="simple"/>
<egb:pierwszeImie>Stanisław</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>KRAWCZYK</egb:pierwszyCzlonNazwiska>
<egb:imieOjca>Mieczysław</egb:imieOjca>
<egb:imieMatki>Wiesława</egb:imieMatki>
<egb:pesel>001000000005</egb:pesel>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_e4a4d0b3-b245-4e21-9bc4-8a47afedf162_2021-06-07T09-29-58" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_c153de58-0a87-4048-a7d4-c29557d99747_2020-09-21T15-59-53">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>c153de58-0a87-4048-a7d4-c29557d99747</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2020-09-21T15:59:53</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1999-09-21T15:59:53</egb:startObiekt>
<egb:startWersjaObiekt>2020-09-21T15:59:53</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ebabcd74-fc07-4b20-af4c-caadf24d152f_2007-11-12T07-12-00" xlink:type="simple"/>
<egb:pierwszeImie>Roman</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>WIECZOREK</egb:pierwszyCzlonNazwiska>
<egb:imieOjca>Bronisław</egb:imieOjca>
<egb:imieMatki>Stanisława</egb:imieMatki>
<egb:pesel>001000000006</egb:pesel>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_af84ad59-7768-4db5-adcb-a9791dd41930_2012-01-09T15-52-19" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_b8da5a53-3a60-4ce8-a089-eb7419afa4f1_1999-06-16T15-27-55">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>b8da5a53-3a60-4ce8-a089-eb7419afa4f1</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>1999-06-16T15:27:55</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1999-06-16T15:27:55</egb:startObiekt>
<egb:startWersjaObiekt>1999-06-16T15:27:55</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_9218682e-d3c5-4d90-ab63-c7b1965291a4_2014-11-08T07-48-38" xlink:type="simple"/>
<egb:pierwszeImie>Iwona</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>WIECZOREK</egb:pierwszyCzlonNazwiska>
<egb:drugieImie>Janina</egb:drugieImie>
<egb:imieOjca>Józef</egb:imieOjca>
<egb:imieMatki>Helena</egb:imieMatki>
<egb:pesel>001000000007</egb:pesel>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_af84ad59-7768-4db5-adcb-a9791dd41930_2012-01-09T15-52-19" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_93190570-c227-4be1-977a-2470d9595fc2_2016-10-07T16-40-54">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>93190570-c227-4be1-977a-2470d9595fc2</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2016-10-07T16:40:54</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1994-10-07T16:40:54</egb:startObiekt>
<egb:startWersjaObiekt>2016-10-07T16:40:54</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:467ac5da-1bb9-44ea-bcbc-4a761ce173bb" xlink:type="simple"/>
<egb:pierwszeImie>Marian</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>MICHALAK</egb:pierwszyCzlonNazwiska>
<egb:drugieImie>Paweł</egb:drugieImie>
<egb:imieOjca>Michał</egb:imieOjca>
<egb:imieMatki>Jadwiga</egb:imieMatki>
<egb:pesel>001000000008</egb:pesel>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:afd994df-265b-4360-ae31-4631e9fc436f" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_9d06909d-0152-4ea6-b0d2-22a328f060b0_2022-11-24T07-13-51">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:9d06909d-0152-4ea6-b0d2-22a328f060b0:2022-11-24T07:13:51</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>9d06909d-0152-4ea6-b0d2-22a328f060b0</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2022-11-24T07:13:51</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1986-11-24T07:13:51</egb:startObiekt>
<egb:startWersjaObiekt>2022-11-24T07:13:51</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:pierwszeImie>Edward</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Cieślak</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000009</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Wojciech</egb:drugieImie>
<egb:imieMatki>Jadwiga</egb:imieMatki>
<egb:imieOjca>Kazimierz</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:079a349e-b2e9-41d0-89ad-533c9b7a6838"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_276f2875-b09a-4761-9fa9-c01496c6f3c8_2002-10-11T14-57-47">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>276f2875-b09a-4761-9fa9-c01496c6f3c8</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2002-10-11T14:57:47</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1994-10-11T14:57:47</egb:startObiekt>
<egb:startWersjaObiekt>2002-10-11T14:57:47</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb_2007-05-09T12-31-18" xlink:type="simple"/>
<egb:pierwszeImie>Jolanta</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>CIEŚLAK</egb:pierwszyCzlonNazwiska>
<egb:imieOjca>Kazimierz</egb:imieOjca>
<egb:imieMatki>Marianna</egb:imieMatki>
<egb:pesel>001000000010</egb:pesel>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_c0f2617b-bde4-41d6-978e-92978c364ffa_2014-10-19T13-37-53" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_945a1a91-f2b4-49f3-b4c0-46e0bee2daa6_2020-03-04T10-50-43">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:945a1a91-f2b4-49f3-b4c0-46e0bee2daa6:2020-03-04T10:50:43</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>945a1a91-f2b4-49f3-b4c0-46e0bee2daa6</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2020-03-04T10:50:43</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1985-03-04T10:50:43</egb:startObiekt>
<egb:startWersjaObiekt>2020-03-04T10:50:43</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:pierwszeImie>Marian</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Żółtowski</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000011</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Stanisław</egb:drugieImie>
<egb:imieMatki>Stanisława</egb:imieMatki>
<egb:imieOjca>Marek</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:92727359-65cf-4389-933a-901619b588ff"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_51abeba8-a364-4227-80b5-3a00b33c9954_2015-09-06T08-41-27">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>51abeba8-a364-4227-80b5-3a00b33c9954</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2015-09-06T08:41:27</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1981-09-06T08:41:27</egb:startObiekt>
<egb:startWersjaObiekt>2015-09-06T08:41:27</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_950929f3-1ee2-4b38-ab56-693274a9f86d_2017-02-12T16-10-47" xlink:type="simple"/>
<egb:pierwszeImie>Grażyna</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>ŻÓŁTOWSKA</egb:pierwszyCzlonNazwiska>
<egb:imieOjca>Roman</egb:imieOjca>
<egb:imieMatki>Jadwiga</egb:imieMatki>
<egb:pesel>001000000012</egb:pesel>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_92727359-65cf-4389-933a-901619b588ff_2011-02-11T09-08-14" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_fa49abd4-75f0-4c7a-9662-c96d1be48765_2007-04-20T16-18-19">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:fa49abd4-75f0-4c7a-9662-c96d1be48765:2007-04-20T16:18:19</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>fa49abd4-75f0-4c7a-9662-c96d1be48765</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2007-04-20T16:18:19</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1985-04-20T16:18:19</egb:startObiekt>
<egb:startWersjaObiekt>2007-04-20T16:18:19</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ec4aaea2-c577-4341-aaac-a10b73bbb353"/>
<egb:pierwszeImie>Żaneta</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Brzezińska</egb:pierwszyCzlonNazwiska>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000013</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Helena</egb:drugieImie>
<egb:imieMatki>Elżbieta</egb:imieMatki>
<egb:imieOjca>Piotr</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9f78dcbd-4a86-41db-9290-9bd2e4020d1b"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_38124601-6cad-41dd-b780-859b9ba98a38_2010-04-08T09-49-11">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:38124601-6cad-41dd-b780-859b9ba98a38:2010-04-08T09:49:11</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>38124601-6cad-41dd-b780-859b9ba98a38</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2010-04-08T09:49:11</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1980-04-08T09:49:11</egb:startObiekt>
<egb:startWersjaObiekt>2010-04-08T09:49:11</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:pierwszeImie>Grzegorz</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Michalak</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000014</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Stefan</egb:drugieImie>
<egb:imieMatki>Kazimiera</egb:imieMatki>
<egb:imieOjca>Kazimierz</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:2b1d7329-2433-45ed-96ac-8542387d391e"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_c95f09f7-737e-44aa-9125-c0cd5b7c97d2_2008-05-03T16-24-04">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:c95f09f7-737e-44aa-9125-c0cd5b7c97d2:2008-05-03T16:24:04</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>c95f09f7-737e-44aa-9125-c0cd5b7c97d2</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2008-05-03T16:24:04</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1989-05-03T16:24:04</egb:startObiekt>
<egb:startWersjaObiekt>2008-05-03T16:24:04</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_9218682e-d3c5-4d90-ab63-c7b1965291a4_2014-11-08T07-48-38"/>
<egb:pierwszeImie>Jadwiga</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Michalak</egb:pierwszyCzlonNazwiska>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000015</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Ewa</egb:drugieImie>
<egb:imieMatki>Janina</egb:imieMatki>
<egb:imieOjca>Jacek</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:2b1d7329-2433-45ed-96ac-8542387d391e"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_29fe87e3-71b4-4a9a-b557-452f9b9ba53e_2012-04-27T09-19-04">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:29fe87e3-71b4-4a9a-b557-452f9b9ba53e:2012-04-27T09:19:04</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>29fe87e3-71b4-4a9a-b557-452f9b9ba53e</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2012-04-27T09:19:04</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2000-04-27T09:19:04</egb:startObiekt>
<egb:startWersjaObiekt>2012-04-27T09:19:04</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c5941700-2698-4b53-b78f-aeb53c5546f3"/>
<egb:pierwszeImie>Zdzisława</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Wiśniewska</egb:pierwszyCzlonNazwiska>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000016</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Marianna</egb:drugieImie>
<egb:imieMatki>Katarzyna</egb:imieMatki>
<egb:imieOjca>Janusz</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:df675ce6-b37e-45aa-9260-20356d6fc1a1"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_a0006042-c07e-4b53-9c71-08ba2a2edf6d_2021-01-12T11-19-11">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:a0006042-c07e-4b53-9c71-08ba2a2edf6d:2021-01-12T11:19:11</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>a0006042-c07e-4b53-9c71-08ba2a2edf6d</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2021-01-12T11:19:11</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1993-01-12T11:19:11</egb:startObiekt>
<egb:startWersjaObiekt>2021-01-12T11:19:11</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dace78d6-387e-40c7-b648-d1d2d0c30157_1998-03-09T11-48-44"/>
<egb:pierwszeImie>Adam</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Wójcik</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000017</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie nilReason="inapplicable" xsi:nil="true"/>
<egb:imieMatki>Genowefa</egb:imieMatki>
<egb:imieOjca>Tomasz</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9e68aea2-2b05-425c-8d7a-98125938964f"/>
<egb:adresDoKoresOsobyFiz xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:33a0c683-bd05-4c7f-80db-e43c41806da0"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_2d2a34d7-4b67-4b87-a3ca-8a721eb39e2d_2004-04-15T11-49-52">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>2d2a34d7-4b67-4b87-a3ca-8a721eb39e2d</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2004-04-15T11:49:52</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1995-04-15T11:49:52</egb:startObiekt>
<egb:startWersjaObiekt>2004-04-15T11:49:52</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dc9c2987-f2d4-46a5-a08a-b30b83aa748f_1998-03-16T13-45-11" xlink:type="simple"/>
<egb:pierwszeImie>Władysława</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>WÓJCIK</egb:pierwszyCzlonNazwiska>
<egb:imieOjca>Edward</egb:imieOjca>
<egb:imieMatki>Maria</egb:imieMatki>
<egb:pesel>001000000018</egb:pesel>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:adresPodmiotu xlink:href="PL.PZGiK.207.EGiB_9e68aea2-2b05-425c-8d7a-98125938964f_2021-02-01T11-07-39" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_67508f1a-943e-465d-b021-34fa65f82834_2020-08-19T10-59-18">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:67508f1a-943e-465d-b021-34fa65f82834:2020-08-19T10:59:18</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>67508f1a-943e-465d-b021-34fa65f82834</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2020-08-19T10:59:18</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1998-08-19T10:59:18</egb:startObiekt>
<egb:startWersjaObiekt>2020-08-19T10:59:18</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:2c99840c-f67e-4eff-8542-14738370ff98"/>
<egb:pierwszeImie>Henryk</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Wysocki</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000019</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Piotr</egb:drugieImie>
<egb:imieMatki>Alicja</egb:imieMatki>
<egb:imieOjca>Zbigniew</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:1801acbc-49bb-4ee9-9609-5b0bc3942551"/>
<egb:adresDoKoresOsobyFiz xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:8ab230cb-5d67-4299-a0b4-cff6654d4dd1"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_8d1c0cc5-99e5-431a-a73a-612c45afee97_2001-06-01T08-41-15">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>8d1c0cc5-99e5-431a-a73a-612c45afee97</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2001-06-01T08:41:15</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2001-06-01T08:41:15</egb:startObiekt>
<egb:startWersjaObiekt>2001-06-01T08:41:15</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_2c99840c-f67e-4eff-8542-14738370ff98_2019-09-09T08-48-53" xlink:type="simple"/>
<egb:pierwszeImie>Ewa</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>WYSOCKA</egb:pierwszyCzlonNazwiska>
<egb:imieOjca>Ryszard</egb:imieOjca>
<egb:imieMatki>Helena</egb:imieMatki>
<egb:pesel>001000000020</egb:pesel>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_1801acbc-49bb-4ee9-9609-5b0bc3942551_2010-12-13T08-51-42" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_6e46dc6a-18d0-4d90-90e2-12e439d95dab_2007-06-08T11-32-22">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>6e46dc6a-18d0-4d90-90e2-12e439d95dab</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2007-06-08T11:32:22</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1990-06-08T11:32:22</egb:startObiekt>
<egb:startWersjaObiekt>2007-06-08T11:32:22</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_f56c16d3-8a1a-4044-95ba-56887a7cb13c_2004-12-23T09-00-34" xlink:type="simple"/>
<egb:pierwszeImie>Zdzisława</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>WOŹNIAK</egb:pierwszyCzlonNazwiska>
<egb:imieOjca>Zbigniew</egb:imieOjca>
<egb:imieMatki>Barbara</egb:imieMatki>
<egb:pesel>001000000021</egb:pesel>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:90243ded-78b8-44b4-bde7-6cb467191585" xlink:type="simple"/>
<egb:adresKorespondencyjnyOF xlink:href="PL.PZGiK.207.EGiB_af095a70-10ed-4cd2-b054-ea1b604829a1_1999-08-09T07-40-12" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_ae691d1a-aa3d-4730-9a0f-e3e9f3413f14_2022-07-22T10-28-01">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>ae691d1a-aa3d-4730-9a0f-e3e9f3413f14</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2022-07-22T10:28:01</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1983-07-22T10:28:01</egb:startObiekt>
<egb:startWersjaObiekt>2022-07-22T10:28:01</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dace78d6-387e-40c7-b648-d1d2d0c30157_1998-03-09T11-48-44" xlink:type="simple"/>
<egb:pierwszeImie>Paweł</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>WÓJCIK</egb:pierwszyCzlonNazwiska>
<egb:drugieImie>Czesław</egb:drugieImie>
<egb:imieOjca>Roman</egb:imieOjca>
<egb:imieMatki>Joanna</egb:imieMatki>
<egb:pesel>001000000022</egb:pesel>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_0cafe93f-3d28-4ce0-8be3-7dafd8d9693e_2019-11-19T11-51-30" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_fd44a888-1f58-4120-bd3b-a46e48378564_1996-09-19T07-32-15">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>fd44a888-1f58-4120-bd3b-a46e48378564</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>1996-09-19T07:32:15</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1996-09-19T07:32:15</egb:startObiekt>
<egb:startWersjaObiekt>1996-09-19T07:32:15</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_950929f3-1ee2-4b38-ab56-693274a9f86d_2017-02-12T16-10-47" xlink:type="simple"/>
<egb:pierwszeImie>Leszek</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>ĆWIKLIŃSKI</egb:pierwszyCzlonNazwiska>
<egb:imieOjca>Jan</egb:imieOjca>
<egb:imieMatki>Władysława</egb:imieMatki>
<egb:pesel>001000000023</egb:pesel>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_dc951c62-cd5a-45dc-9c4e-b9b6ab9eeddc_1997-08-06T09-02-58" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_33ef85e1-13f9-4a5c-a834-ad3c94fbdcc0_2022-05-17T13-50-04">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:33ef85e1-13f9-4a5c-a834-ad3c94fbdcc0:2022-05-17T13:50:04</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>33ef85e1-13f9-4a5c-a834-ad3c94fbdcc0</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2022-05-17T13:50:04</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1987-05-17T13:50:04</egb:startObiekt>
<egb:startWersjaObiekt>2022-05-17T13:50:04</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:pierwszeImie>Sławomir</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Czarnecki</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000024</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie nilReason="inapplicable" xsi:nil="true"/>
<egb:imieMatki>Joanna</egb:imieMatki>
<egb:imieOjca>Piotr</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_2da08aed-a6b7-4537-983b-a4d0eb779a05_2013-03-14T10-27-39"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_45755c36-6db8-40ea-959e-4de2a22ae6d9_2024-02-10T12-36-03">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>45755c36-6db8-40ea-959e-4de2a22ae6d9</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2024-02-10T12:36:03</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1989-02-10T12:36:03</egb:startObiekt>
<egb:startWersjaObiekt>2024-02-10T12:36:03</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_9218682e-d3c5-4d90-ab63-c7b1965291a4_2014-11-08T07-48-38" xlink:type="simple"/>
<egb:pierwszeImie>Józefa</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>CZARNECKA</egb:pierwszyCzlonNazwiska>
<egb:drugieImie>Władysława</egb:drugieImie>
<egb:imieOjca>Dariusz</egb:imieOjca>
<egb:imieMatki>Helena</egb:imieMatki>
<egb:pesel>001000000025</egb:pesel>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_a9cd16c2-7279-4ffa-95cf-cd5f3b29563f_2011-12-23T12-06-59" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_5143c743-bca4-48ba-af0d-17a44f6fc465_2017-11-04T14-12-27">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:5143c743-bca4-48ba-af0d-17a44f6fc465:2017-11-04T14:12:27</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>5143c743-bca4-48ba-af0d-17a44f6fc465</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2017-11-04T14:12:27</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1983-11-04T14:12:27</egb:startObiekt>
<egb:startWersjaObiekt>2017-11-04T14:12:27</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:pierwszeImie>Adam</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Łuczak</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000026</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Łukasz</egb:drugieImie>
<egb:imieMatki>Kazimiera</egb:imieMatki>
<egb:imieOjca>Ryszard</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_9eb78095-f7a7-4b87-8d8e-4be1fa1c2073_2016-07-16T11-30-15"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_3ee62483-6acd-4094-bd60-e273cb083c84_2023-10-07T13-17-29">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>3ee62483-6acd-4094-bd60-e273cb083c84</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2023-10-07T13:17:29</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1984-10-07T13:17:29</egb:startObiekt>
<egb:startWersjaObiekt>2023-10-07T13:17:29</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dc9c2987-f2d4-46a5-a08a-b30b83aa748f_1998-03-16T13-45-11" xlink:type="simple"/>
<egb:pierwszeImie>Jagoda</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>ŁUCZAK</egb:pierwszyCzlonNazwiska>
<egb:drugieImie>Barbara</egb:drugieImie>
<egb:imieOjca>Łukasz</egb:imieOjca>
<egb:imieMatki>Józefa</egb:imieMatki>
<egb:pesel>001000000027</egb:pesel>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_9eb78095-f7a7-4b87-8d8e-4be1fa1c2073_2016-07-16T11-30-15" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_e9ee5cd0-222f-4025-9a4e-cceb768bb663_2000-02-01T12-37-44">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:e9ee5cd0-222f-4025-9a4e-cceb768bb663:2000-02-01T12:37:44</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>e9ee5cd0-222f-4025-9a4e-cceb768bb663</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2000-02-01T12:37:44</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1986-02-01T12:37:44</egb:startObiekt>
<egb:startWersjaObiekt>2000-02-01T12:37:44</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:467ac5da-1bb9-44ea-bcbc-4a761ce173bb"/>
<egb:pierwszeImie>Stefan</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Pawlak</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000028</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Józef</egb:drugieImie>
<egb:imieMatki>Wiesława</egb:imieMatki>
<egb:imieOjca>Marian</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:5600601f-ffbf-4394-8d5d-731bf7bd3c99"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_21ab5616-e5e0-445a-b5f8-38c250ccd304_2002-09-03T10-48-44">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>21ab5616-e5e0-445a-b5f8-38c250ccd304</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2002-09-03T10:48:44</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1980-09-03T10:48:44</egb:startObiekt>
<egb:startWersjaObiekt>2002-09-03T10:48:44</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dace78d6-387e-40c7-b648-d1d2d0c30157_1998-03-09T11-48-44" xlink:type="simple"/>
<egb:pierwszeImie>Teresa</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>PAWLAK</egb:pierwszyCzlonNazwiska>
<egb:imieOjca>Jan</egb:imieOjca>
<egb:imieMatki>Joanna</egb:imieMatki>
<egb:pesel>001000000029</egb:pesel>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_b14148f7-aeae-4331-96bc-a036d430da68_2010-01-20T16-22-24" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_4786e6ac-9988-49b2-9e87-590446bbefcf_1999-03-27T07-31-16">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:4786e6ac-9988-49b2-9e87-590446bbefcf:1999-03-27T07:31:16</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>4786e6ac-9988-49b2-9e87-590446bbefcf</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1999-03-27T07:31:16</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1995-03-27T07:31:16</egb:startObiekt>
<egb:startWersjaObiekt>1999-03-27T07:31:16</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:pierwszeImie>Halina</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Jakubowska</egb:pierwszyCzlonNazwiska>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000030</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Anna</egb:drugieImie>
<egb:imieMatki>Jagoda</egb:imieMatki>
<egb:imieOjca>Marek</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:167d64a7-59db-4d4e-adb1-9f8e8e5e7488"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_146cd817-952b-42f6-acf4-aa3f9e722283_1996-02-18T08-57-06">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>146cd817-952b-42f6-acf4-aa3f9e722283</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>1996-02-18T08:57:06</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1993-02-18T08:57:06</egb:startObiekt>
<egb:startWersjaObiekt>1996-02-18T08:57:06</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dc9c2987-f2d4-46a5-a08a-b30b83aa748f_1998-03-16T13-45-11" xlink:type="simple"/>
<egb:pierwszeImie>Stanisław</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>PAWŁOWSKI</egb:pierwszyCzlonNazwiska>
<egb:imieOjca>Władysław</egb:imieOjca>
<egb:imieMatki>Maria</egb:imieMatki>
<egb:pesel>001000000031</egb:pesel>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_fe722c2f-bcba-4633-9b22-1a465ed78178_2005-04-22T07-09-56" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_7f05aa52-f630-45d5-87bc-7b68c736a1f6_2023-07-18T14-10-39">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>7f05aa52-f630-45d5-87bc-7b68c736a1f6</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2023-07-18T14:10:39</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1987-07-18T14:10:39</egb:startObiekt>
<egb:startWersjaObiekt>2023-07-18T14:10:39</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_9218682e-d3c5-4d90-ab63-c7b1965291a4_2014-11-08T07-48-38" xlink:type="simple"/>
<egb:pierwszeImie>Elżbieta</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>PAWŁOWSKA</egb:pierwszyCzlonNazwiska>
<egb:drugieImie>Agnieszka</egb:drugieImie>
<egb:imieOjca>Roman</egb:imieOjca>
<egb:imieMatki>Zdzisława</egb:imieMatki>
<egb:pesel>001000000032</egb:pesel>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_fe722c2f-bcba-4633-9b22-1a465ed78178_2005-04-22T07-09-56" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_ec4e449f-ebbb-402b-a9a0-935791ab5bcf_2001-03-16T15-28-09">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:ec4e449f-ebbb-402b-a9a0-935791ab5bcf:2001-03-16T15:28:09</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>ec4e449f-ebbb-402b-a9a0-935791ab5bcf</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2001-03-16T15:28:09</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1990-03-16T15:28:09</egb:startObiekt>
<egb:startWersjaObiekt>2001-03-16T15:28:09</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c5941700-2698-4b53-b78f-aeb53c5546f3"/>
<egb:pierwszeImie>Jerzy</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>Andrzejewski</egb:pierwszyCzlonNazwiska>
<egb:plec>1</egb:plec>
<egb:status>1</egb:status>
<egb:pesel>001000000033</egb:pesel>
<egb:drugiCzlonNazwiska nilReason="inapplicable" xsi:nil="true"/>
<egb:drugieImie>Stefan</egb:drugieImie>
<egb:imieMatki>Iwona</egb:imieMatki>
<egb:imieOjca>Mieczysław</egb:imieOjca>
<egb:adresOsobyFizycznej xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:db854700-72de-4016-8ccf-7a334f8d0f1b"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.207.EGiB_a2070201-38bf-4c2a-bf87-5477d26b2bb9_1998-07-20T16-00-02">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>a2070201-38bf-4c2a-bf87-5477d26b2bb9</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>1998-07-20T16:00:02</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1997-07-20T16:00:02</egb:startObiekt>
<egb:startWersjaObiekt>1998-07-20T16:00:02</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dc9c2987-f2d4-46a5-a08a-b30b83aa748f_1998-03-16T13-45-11" xlink:type="simple"/>
<egb:pierwszeImie>Urszula</egb:pierwszeImie>
<egb:pierwszyCzlonNazwiska>ANDRZEJEWSKA</egb:pierwszyCzlonNazwiska>
<egb:drugiCzlonNazwiska>SOKOŁOWSKA</egb:drugiCzlonNazwiska>
<egb:imieOjca>Władysław</egb:imieOjca>
<egb:imieMatki>Wanda</egb:imieMatki>
<egb:pesel>001000000034</egb:pesel>
<egb:plec>2</egb:plec>
<egb:status>1</egb:status>
<egb:adresOsobyFizycznej xlink:href="PL.PZGiK.207.EGiB_db854700-72de-4016-8ccf-7a334f8d0f1b_2007-08-23T13-29-57" xlink:type="simple"/>
</egb:EGB_OsobaFizyczna>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_ea1a977d-507e-46ec-b6e6-c400ac81d0d6_2016-01-15T16-41-46">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>ea1a977d-507e-46ec-b6e6-c400ac81d0d6</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2016-01-15T16:41:46</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1996-01-15T16:41:46</egb:startObiekt>
<egb:startWersjaObiekt>2016-01-15T16:41:46</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_9218682e-d3c5-4d90-ab63-c7b1965291a4_2014-11-08T07-48-38" xlink:type="simple"/>
<egb:nazwaPelna>Gmina Łęczyca</egb:nazwaPelna>
<egb:nazwaSkrocona>Gmina Łęczyca</egb:nazwaSkrocona>
<egb:regon>100000000</egb:regon>
<egb:status>12</egb:status>
<egb:adresInstytucji xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:d34c7b93-07d5-4784-98d0-c10cfd9d36aa" xlink:type="simple"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_d1d6ed19-bfc2-4a49-95cf-491c5f055c51_2018-05-09T13-38-51">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>d1d6ed19-bfc2-4a49-95cf-491c5f055c51</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2018-05-09T13:38:51</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1982-05-09T13:38:51</egb:startObiekt>
<egb:startWersjaObiekt>2018-05-09T13:38:51</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c5941700-2698-4b53-b78f-aeb53c5546f3" xlink:type="simple"/>
<egb:nazwaPelna>Skarb Państwa</egb:nazwaPelna>
<egb:nazwaSkrocona>Skarb Państwa</egb:nazwaSkrocona>
<egb:regon>100007919</egb:regon>
<egb:status>12</egb:status>
<egb:adresInstytucji xlink:href="PL.PZGiK.207.EGiB_e66ec85e-d22a-4913-b71c-d54ad9d1b92d_2006-10-17T11-37-32" xlink:type="simple"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_586eef2f-3c15-4428-bff5-a97464adaff4_2020-04-15T10-39-57">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:586eef2f-3c15-4428-bff5-a97464adaff4:2020-04-15T10:39:57</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>586eef2f-3c15-4428-bff5-a97464adaff4</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2020-04-15T10:39:57</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2000-04-15T10:39:57</egb:startObiekt>
<egb:startWersjaObiekt>2020-04-15T10:39:57</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9218682e-d3c5-4d90-ab63-c7b1965291a4"/>
<egb:status>12</egb:status>
<egb:nazwaPelna>Skarb Państwa - Starosta</egb:nazwaPelna>
<egb:nazwaSkrocona>Skarb Państwa - Starosta</egb:nazwaSkrocona>
<egb:regon>100015838</egb:regon>
<egb:nip nilReason="unknown" xsi:nil="true"/>
<egb:adresInstytucji xlink:href="PL.PZGiK.207.EGiB_d543d665-b9dd-48de-acdc-4986fede1555_2009-07-22T11-37-14"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_34b90466-f7da-484c-b4f0-442cd71bb773_2001-09-16T11-32-10">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>34b90466-f7da-484c-b4f0-442cd71bb773</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2001-09-16T11:32:10</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1996-09-16T11:32:10</egb:startObiekt>
<egb:startWersjaObiekt>2001-09-16T11:32:10</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ec4aaea2-c577-4341-aaac-a10b73bbb353_2001-02-15T16-14-19" xlink:type="simple"/>
<egb:nazwaPelna>Powiat łęczycki</egb:nazwaPelna>
<egb:nazwaSkrocona>Powiat łęczycki</egb:nazwaSkrocona>
<egb:regon>100023757</egb:regon>
<egb:status>12</egb:status>
<egb:adresInstytucji xlink:href="PL.PZGiK.207.EGiB_aa25eb7c-2750-4c58-acfe-dea7001813a4_1997-10-16T10-22-32" xlink:type="simple"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_18cdb890-d354-40ac-8037-7abb573fcdf0_2013-02-06T14-01-59">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:18cdb890-d354-40ac-8037-7abb573fcdf0:2013-02-06T14:01:59</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>18cdb890-d354-40ac-8037-7abb573fcdf0</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2013-02-06T14:01:59</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1991-02-06T14:01:59</egb:startObiekt>
<egb:startWersjaObiekt>2013-02-06T14:01:59</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:467ac5da-1bb9-44ea-bcbc-4a761ce173bb"/>
<egb:status>12</egb:status>
<egb:nazwaPelna>Parafia Rzymskokatolicka pw. św. Józefa</egb:nazwaPelna>
<egb:nazwaSkrocona>Parafia Rzymskokatolicka pw. św. Józef</egb:nazwaSkrocona>
<egb:regon>100031676</egb:regon>
<egb:nip nilReason="unknown" xsi:nil="true"/>
<egb:adresInstytucji xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:3f5a4ba0-0445-4b3f-8f5d-77d27d024c20"/>
<egb:adresDoKoresInstytucji xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9936a031-c6ee-4c56-b78b-123c1a579cdc"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_fd9b6c75-4e48-4ff3-9427-5b48bafe45a0_2007-01-09T09-02-43">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:fd9b6c75-4e48-4ff3-9427-5b48bafe45a0:2007-01-09T09:02:43</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>fd9b6c75-4e48-4ff3-9427-5b48bafe45a0</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2007-01-09T09:02:43</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1987-01-09T09:02:43</egb:startObiekt>
<egb:startWersjaObiekt>2007-01-09T09:02:43</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ec4aaea2-c577-4341-aaac-a10b73bbb353"/>
<egb:status>12</egb:status>
<egb:nazwaPelna>Państwowe Gospodarstwo Leśne Lasy Państwowe Nadleśnictwo Łęczyca</egb:nazwaPelna>
<egb:nazwaSkrocona>Państwowe Gospodarstwo Leśne Lasy Pań</egb:nazwaSkrocona>
<egb:regon>100039595</egb:regon>
<egb:nip nilReason="unknown" xsi:nil="true"/>
<egb:adresInstytucji xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:98ab5487-11cc-440e-90f6-4602daac35ce"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_983276a2-ed22-4a2a-8a34-ee1440d01d99_2023-05-08T08-26-42">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>983276a2-ed22-4a2a-8a34-ee1440d01d99</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2023-05-08T08:26:42</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1980-05-08T08:26:42</egb:startObiekt>
<egb:startWersjaObiekt>2023-05-08T08:26:42</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_c5941700-2698-4b53-b78f-aeb53c5546f3_2009-05-18T14-52-20" xlink:type="simple"/>
<egb:nazwaPelna>Krajowy Ośrodek Wsparcia Rolnictwa</egb:nazwaPelna>
<egb:nazwaSkrocona>Krajowy Ośrodek Wsparcia Rolnictwa</egb:nazwaSkrocona>
<egb:regon>100047514</egb:regon>
<egb:status>12</egb:status>
<egb:adresInstytucji xlink:href="PL.PZGiK.207.EGiB_c3d889da-e96d-422b-921a-a9f3168f8d49_2010-07-10T09-09-45" xlink:type="simple"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_bca6ec8c-92ce-467b-a14e-ccc5590017d6_2003-05-12T12-11-57">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:bca6ec8c-92ce-467b-a14e-ccc5590017d6:2003-05-12T12:11:57</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>bca6ec8c-92ce-467b-a14e-ccc5590017d6</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2003-05-12T12:11:57</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1982-05-12T12:11:57</egb:startObiekt>
<egb:startWersjaObiekt>2003-05-12T12:11:57</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:status>12</egb:status>
<egb:nazwaPelna>Gminna Spółdzielnia „Samopomoc Chłopska”</egb:nazwaPelna>
<egb:nazwaSkrocona>Gminna Spółdzielnia „Samopomoc Chło</egb:nazwaSkrocona>
<egb:regon>100055433</egb:regon>
<egb:nip nilReason="unknown" xsi:nil="true"/>
<egb:adresInstytucji xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c3a505ff-741b-4d98-a9d1-99ac72a65c7d"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_e7e3097c-a707-4e98-90cd-b8283b3f3154_2009-10-10T11-54-45">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>e7e3097c-a707-4e98-90cd-b8283b3f3154</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2009-10-10T11:54:45</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1994-10-10T11:54:45</egb:startObiekt>
<egb:startWersjaObiekt>2009-10-10T11:54:45</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_467ac5da-1bb9-44ea-bcbc-4a761ce173bb_2022-05-12T09-26-49" xlink:type="simple"/>
<egb:nazwaPelna>Ochotnicza Straż Pożarna Łęczyca</egb:nazwaPelna>
<egb:nazwaSkrocona>Ochotnicza Straż Pożarna Łęczyca</egb:nazwaSkrocona>
<egb:regon>100063352</egb:regon>
<egb:status>12</egb:status>
<egb:adresInstytucji xlink:href="PL.PZGiK.207.EGiB_4f881268-bc43-4a9a-9365-4569a6b69fd3_2011-03-15T10-23-22" xlink:type="simple"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_b6676314-dc64-40d5-a1ee-31ea9ca52b30_2024-03-11T12-05-42">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>b6676314-dc64-40d5-a1ee-31ea9ca52b30</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2024-03-11T12:05:42</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1983-03-11T12:05:42</egb:startObiekt>
<egb:startWersjaObiekt>2024-03-11T12:05:42</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dace78d6-387e-40c7-b648-d1d2d0c30157_1998-03-09T11-48-44" xlink:type="simple"/>
<egb:nazwaPelna>Przedsiębiorstwo Usługowo-Handlowe „Żuraw” Sp. z o.o. &amp; Wspólnicy</egb:nazwaPelna>
<egb:nazwaSkrocona>Przedsiębiorstwo Usługowo-Handlowe „</egb:nazwaSkrocona>
<egb:regon>100071271</egb:regon>
<egb:status>12</egb:status>
<egb:adresInstytucji xlink:href="PL.PZGiK.207.EGiB_30c87780-369b-4de3-8d91-82d40907a1a3_2013-03-23T14-48-45" xlink:type="simple"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_a439f5d1-9650-4861-9ad5-6b7e4f820d66_1997-08-04T08-46-43">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:a439f5d1-9650-4861-9ad5-6b7e4f820d66:1997-08-04T08:46:43</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>a439f5d1-9650-4861-9ad5-6b7e4f820d66</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1997-08-04T08:46:43</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1988-08-04T08:46:43</egb:startObiekt>
<egb:startWersjaObiekt>1997-08-04T08:46:43</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:status>12</egb:status>
<egb:nazwaPelna>Zarząd Dróg Wojewódzkich</egb:nazwaPelna>
<egb:nazwaSkrocona>Zarząd Dróg Wojewódzkich</egb:nazwaSkrocona>
<egb:regon>100079190</egb:regon>
<egb:nip nilReason="unknown" xsi:nil="true"/>
<egb:adresInstytucji xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:3fa65fb6-e5c4-4473-8a53-1149aef36b1a"/>
<egb:adresDoKoresInstytucji xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:83bc329b-6b39-4bf7-a2b4-3ed4ab5e336f"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Instytucja gml:id="PL.PZGiK.207.EGiB_892dd55a-0d2c-44da-8adc-335f0d53d8c8_2004-06-16T10-07-34">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:892dd55a-0d2c-44da-8adc-335f0d53d8c8:2004-06-16T10:07:34</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>892dd55a-0d2c-44da-8adc-335f0d53d8c8</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2004-06-16T10:07:34</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1984-06-16T10:07:34</egb:startObiekt>
<egb:startWersjaObiekt>2004-06-16T10:07:34</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9218682e-d3c5-4d90-ab63-c7b1965291a4"/>
<egb:status>12</egb:status>
<egb:nazwaPelna>Polskie Koleje Państwowe S.A.</egb:nazwaPelna>
<egb:nazwaSkrocona>Polskie Koleje Państwowe S.A.</egb:nazwaSkrocona>
<egb:regon>100087109</egb:regon>
<egb:nip nilReason="unknown" xsi:nil="true"/>
<egb:adresInstytucji xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6b8d7ca4-78e1-44c4-b381-de369b9e0df5"/>
</egb:EGB_Instytucja>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_PodmiotGrupowy gml:id="PL.PZGiK.207.EGiB_6996fac2-3fcf-47a6-8fc3-af78528034d8_2022-06-16T15-24-32">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>6996fac2-3fcf-47a6-8fc3-af78528034d8</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2022-06-16T15:24:32</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1994-06-16T15:24:32</egb:startObiekt>
<egb:startWersjaObiekt>2022-06-16T15:24:32</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_950929f3-1ee2-4b38-ab56-693274a9f86d_2017-02-12T16-10-47" xlink:type="simple"/>
<egb:nazwaPelna>Wspólnota Gruntowa wsi Źrebięta</egb:nazwaPelna>
<egb:status>21</egb:status>
<egb:adresPodmiotuGrupowego xlink:href="PL.PZGiK.207.EGiB_bde69dd5-fa71-41a6-b426-f06c7d12f18c_2005-12-18T15-12-14" xlink:type="simple"/>
</egb:EGB_PodmiotGrupowy>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_PodmiotGrupowy gml:id="PL.PZGiK.207.EGiB_b7ea9205-bd03-48ee-ae7e-653491ab30d7_2008-06-28T15-14-10">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>b7ea9205-bd03-48ee-ae7e-653491ab30d7</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2008-06-28T15:14:10</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1986-06-28T15:14:10</egb:startObiekt>
<egb:startWersjaObiekt>2008-06-28T15:14:10</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ec4aaea2-c577-4341-aaac-a10b73bbb353_2001-02-15T16-14-19" xlink:type="simple"/>
<egb:nazwaPelna>Spółka dla zagospodarowania wspólnoty gruntowej Bąkowiec</egb:nazwaPelna>
<egb:status>21</egb:status>
<egb:adresPodmiotuGrupowego xlink:href="PL.PZGiK.207.EGiB_1bd19d3e-ea5a-4043-adb1-b3b335effd56_2012-10-06T10-13-23" xlink:type="simple"/>
</egb:EGB_PodmiotGrupowy>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_860f8bbe-3788-46f8-a643-2a450e54e3d0_2001-11-03T16-01-02">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>860f8bbe-3788-46f8-a643-2a450e54e3d0</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2001-11-03T16:01:02</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2001-11-03T16:01:02</egb:startObiekt>
<egb:startWersjaObiekt>2001-11-03T16:01:02</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_c5941700-2698-4b53-b78f-aeb53c5546f3_2009-05-18T14-52-20" xlink:type="simple"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G2</egb:idJednostkiRejestrowej>
<egb:grupaRejestrowa>7</egb:grupaRejestrowa>
<egb:lokalizacjaJRG xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_3a600818-0de5-4ba2-87fc-dd4287fd669a_2019-05-22T13-43-54">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:3a600818-0de5-4ba2-87fc-dd4287fd669a:2019-05-22T13:43:54</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>3a600818-0de5-4ba2-87fc-dd4287fd669a</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2019-05-22T13:43:54</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1990-05-22T13:43:54</egb:startObiekt>
<egb:startWersjaObiekt>2019-05-22T13:43:54</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G3</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_b4e94ea8-2b3d-410f-a140-75cca610e5eb_2021-11-11T10-13-06">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>b4e94ea8-2b3d-410f-a140-75cca610e5eb</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2021-11-11T10:13:06</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1983-11-11T10:13:06</egb:startObiekt>
<egb:startWersjaObiekt>2021-11-11T10:13:06</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ebabcd74-fc07-4b20-af4c-caadf24d152f_2007-11-12T07-12-00" xlink:type="simple"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G4</egb:idJednostkiRejestrowej>
<egb:grupaRejestrowa>7</egb:grupaRejestrowa>
<egb:lokalizacjaJRG xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_9f81e423-b3d1-498a-b6ac-d3f7266285ed_2011-02-18T11-23-48">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>9f81e423-b3d1-498a-b6ac-d3f7266285ed</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2011-02-18T11:23:48</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1999-02-18T11:23:48</egb:startObiekt>
<egb:startWersjaObiekt>2011-02-18T11:23:48</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_c5941700-2698-4b53-b78f-aeb53c5546f3_2009-05-18T14-52-20" xlink:type="simple"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G5</egb:idJednostkiRejestrowej>
<egb:grupaRejestrowa>7</egb:grupaRejestrowa>
<egb:lokalizacjaJRG xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_9d4ebb19-129d-4ecd-ad04-6c52277ad874_2012-08-25T16-02-24">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>9d4ebb19-129d-4ecd-ad04-6c52277ad874</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2012-08-25T16:02:24</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1990-08-25T16:02:24</egb:startObiekt>
<egb:startWersjaObiekt>2012-08-25T16:02:24</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_950929f3-1ee2-4b38-ab56-693274a9f86d_2017-02-12T16-10-47" xlink:type="simple"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G6</egb:idJednostkiRejestrowej>
<egb:grupaRejestrowa>7</egb:grupaRejestrowa>
<egb:lokalizacjaJRG xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_baae0c61-4297-4567-8598-f4b7cfdde4a9_2001-07-27T11-08-39">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:baae0c61-4297-4567-8598-f4b7cfdde4a9:2001-07-27T11:08:39</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>baae0c61-4297-4567-8598-f4b7cfdde4a9</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2001-07-27T11:08:39</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1997-07-27T11:08:39</egb:startObiekt>
<egb:startWersjaObiekt>2001-07-27T11:08:39</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G7</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_9def9d06-6cc9-4c7a-9449-5f0e6bd98dc5_2007-12-24T15-22-30">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>9def9d06-6cc9-4c7a-9449-5f0e6bd98dc5</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2007-12-24T15:22:30</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1996-12-24T15:22:30</egb:startObiekt>
<egb:startWersjaObiekt>2007-12-24T15:22:30</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_f56c16d3-8a1a-4044-95ba-56887a7cb13c_2004-12-23T09-00-34" xlink:type="simple"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G9</egb:idJednostkiRejestrowej>
<egb:grupaRejestrowa>7</egb:grupaRejestrowa>
<egb:lokalizacjaJRG xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_c19b721d-0cf9-4db6-9b33-fc960947902a_1996-11-08T08-42-59">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:c19b721d-0cf9-4db6-9b33-fc960947902a:1996-11-08T08:42:59</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>c19b721d-0cf9-4db6-9b33-fc960947902a</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1996-11-08T08:42:59</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1981-11-08T08:42:59</egb:startObiekt>
<egb:startWersjaObiekt>1996-11-08T08:42:59</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ec4aaea2-c577-4341-aaac-a10b73bbb353_2001-02-15T16-14-19"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G10</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_5e820d3e-ea00-4664-a83a-cf9dccaf2b87_2004-11-10T15-52-38">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:5e820d3e-ea00-4664-a83a-cf9dccaf2b87:2004-11-10T15:52:38</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>5e820d3e-ea00-4664-a83a-cf9dccaf2b87</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2004-11-10T15:52:38</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1996-11-10T15:52:38</egb:startObiekt>
<egb:startWersjaObiekt>2004-11-10T15:52:38</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ebabcd74-fc07-4b20-af4c-caadf24d152f"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G11</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_188cb9cd-ee38-4c81-b1ce-8645cf0d4d28_2003-08-09T11-49-14">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>188cb9cd-ee38-4c81-b1ce-8645cf0d4d28</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2003-08-09T11:49:14</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1986-08-09T11:49:14</egb:startObiekt>
<egb:startWersjaObiekt>2003-08-09T11:49:14</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dace78d6-387e-40c7-b648-d1d2d0c30157_1998-03-09T11-48-44" xlink:type="simple"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G13</egb:idJednostkiRejestrowej>
<egb:grupaRejestrowa>7</egb:grupaRejestrowa>
<egb:lokalizacjaJRG xlink:href="PL.PZGiK.207.EGiB_cb8b771b-6abe-4200-8724-4aacd9ea8341_2022-08-08T08-47-39" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_89b1a285-caa6-4638-8cb9-c61824a32fcf_2014-12-26T15-13-22">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:89b1a285-caa6-4638-8cb9-c61824a32fcf:2014-12-26T15:13:22</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>89b1a285-caa6-4638-8cb9-c61824a32fcf</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2014-12-26T15:13:22</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1988-12-26T15:13:22</egb:startObiekt>
<egb:startWersjaObiekt>2014-12-26T15:13:22</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G14</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_1aa2862e-faf4-4878-aaf8-8165d0e77120_2000-11-19T10-38-15">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:1aa2862e-faf4-4878-aaf8-8165d0e77120:2000-11-19T10:38:15</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>1aa2862e-faf4-4878-aaf8-8165d0e77120</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2000-11-19T10:38:15</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1987-11-19T10:38:15</egb:startObiekt>
<egb:startWersjaObiekt>2000-11-19T10:38:15</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ec4aaea2-c577-4341-aaac-a10b73bbb353"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G15</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_721d7bd3-9b2c-4704-a67e-a5355ee0ebca_2024-10-16T08-58-05">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:721d7bd3-9b2c-4704-a67e-a5355ee0ebca:2024-10-16T08:58:05</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>721d7bd3-9b2c-4704-a67e-a5355ee0ebca</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2024-10-16T08:58:05</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1980-10-16T08:58:05</egb:startObiekt>
<egb:startWersjaObiekt>2024-10-16T08:58:05</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9218682e-d3c5-4d90-ab63-c7b1965291a4"/>
<egb:idJednostkiRejestrowej>041408_2.0001.G16</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:cb8b771b-6abe-4200-8724-4aacd9ea8341"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_c7593b53-0532-4a2e-a046-e7e3fcded2dc_2007-06-15T07-03-49">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:c7593b53-0532-4a2e-a046-e7e3fcded2dc:2007-06-15T07:03:49</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>c7593b53-0532-4a2e-a046-e7e3fcded2dc</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2007-06-15T07:03:49</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1996-06-15T07:03:49</egb:startObiekt>
<egb:startWersjaObiekt>2007-06-15T07:03:49</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:idJednostkiRejestrowej>041408_2.0002.G1</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_9a01f544-2dcd-48ce-bdd3-2d07524c189f_2015-01-28T11-36-21">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:9a01f544-2dcd-48ce-bdd3-2d07524c189f:2015-01-28T11:36:21</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>9a01f544-2dcd-48ce-bdd3-2d07524c189f</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2015-01-28T11:36:21</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1983-01-28T11:36:21</egb:startObiekt>
<egb:startWersjaObiekt>2015-01-28T11:36:21</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:bb34ed34-3b56-402f-81ba-7e42599fb1d4"/>
<egb:idJednostkiRejestrowej>041408_2.0002.G2</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_7dfec050-eac3-44bf-80cc-31a1fcec879a_2009-07-16T09-13-58">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>7dfec050-eac3-44bf-80cc-31a1fcec879a</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2009-07-16T09:13:58</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2002-07-16T09:13:58</egb:startObiekt>
<egb:startWersjaObiekt>2009-07-16T09:13:58</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dc9c2987-f2d4-46a5-a08a-b30b83aa748f_1998-03-16T13-45-11" xlink:type="simple"/>
<egb:idJednostkiRejestrowej>041408_2.0002.G3</egb:idJednostkiRejestrowej>
<egb:grupaRejestrowa>7</egb:grupaRejestrowa>
<egb:lokalizacjaJRG xlink:href="PL.PZGiK.207.EGiB_6f8394e1-f82b-499d-a637-79dd7deee23c_2024-09-21T14-48-19" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_4819c10b-da65-4176-819f-bba968f12f16_2003-04-15T11-15-42">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:4819c10b-da65-4176-819f-bba968f12f16:2003-04-15T11:15:42</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>4819c10b-da65-4176-819f-bba968f12f16</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2003-04-15T11:15:42</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1983-04-15T11:15:42</egb:startObiekt>
<egb:startWersjaObiekt>2003-04-15T11:15:42</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9218682e-d3c5-4d90-ab63-c7b1965291a4"/>
<egb:idJednostkiRejestrowej>041408_2.0002.G5</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="PL.PZGiK.207.EGiB_6f8394e1-f82b-499d-a637-79dd7deee23c_2024-09-21T14-48-19"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_4f720ddb-0158-4052-afff-e7d1c4fe8831_2019-09-24T16-58-59">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:4f720ddb-0158-4052-afff-e7d1c4fe8831:2019-09-24T16:58:59</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>4f720ddb-0158-4052-afff-e7d1c4fe8831</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2019-09-24T16:58:59</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1989-09-24T16:58:59</egb:startObiekt>
<egb:startWersjaObiekt>2019-09-24T16:58:59</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:2c99840c-f67e-4eff-8542-14738370ff98"/>
<egb:idJednostkiRejestrowej>041408_2.0002.G6</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_3313c8d6-3c24-4f06-a057-d5e6ef1211d3_2005-02-28T07-26-25">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>3313c8d6-3c24-4f06-a057-d5e6ef1211d3</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2005-02-28T07:26:25</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2005-02-28T07:26:25</egb:startObiekt>
<egb:startWersjaObiekt>2005-02-28T07:26:25</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_467ac5da-1bb9-44ea-bcbc-4a761ce173bb_2022-05-12T09-26-49" xlink:type="simple"/>
<egb:idJednostkiRejestrowej>041408_2.0002.G7</egb:idJednostkiRejestrowej>
<egb:grupaRejestrowa>7</egb:grupaRejestrowa>
<egb:lokalizacjaJRG xlink:href="PL.PZGiK.207.EGiB_6f8394e1-f82b-499d-a637-79dd7deee23c_2024-09-21T14-48-19" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_19180b8c-fbcf-4e3a-8256-3bb77d160f9a_2001-07-19T15-45-54">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>19180b8c-fbcf-4e3a-8256-3bb77d160f9a</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2001-07-19T15:45:54</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2001-07-19T15:45:54</egb:startObiekt>
<egb:startWersjaObiekt>2001-07-19T15:45:54</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_950929f3-1ee2-4b38-ab56-693274a9f86d_2017-02-12T16-10-47" xlink:type="simple"/>
<egb:idJednostkiRejestrowej>041408_2.0002.G8</egb:idJednostkiRejestrowej>
<egb:grupaRejestrowa>7</egb:grupaRejestrowa>
<egb:lokalizacjaJRG xlink:href="PL.PZGiK.207.EGiB_6f8394e1-f82b-499d-a637-79dd7deee23c_2024-09-21T14-48-19" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_49b643fe-136a-456d-9391-b8b1d873b8d5_2022-02-12T12-14-57">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:49b643fe-136a-456d-9391-b8b1d873b8d5:2022-02-12T12:14:57</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>49b643fe-136a-456d-9391-b8b1d873b8d5</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2022-02-12T12:14:57</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1980-02-12T12:14:57</egb:startObiekt>
<egb:startWersjaObiekt>2022-02-12T12:14:57</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:bb34ed34-3b56-402f-81ba-7e42599fb1d4"/>
<egb:idJednostkiRejestrowej>041408_2.0002.G9</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_61321510-42ef-4666-abb8-5b90f5d0969b_2009-11-06T11-35-15">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:61321510-42ef-4666-abb8-5b90f5d0969b:2009-11-06T11:35:15</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>61321510-42ef-4666-abb8-5b90f5d0969b</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2009-11-06T11:35:15</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1997-11-06T11:35:15</egb:startObiekt>
<egb:startWersjaObiekt>2009-11-06T11:35:15</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ec4aaea2-c577-4341-aaac-a10b73bbb353"/>
<egb:idJednostkiRejestrowej>041408_2.0002.G10</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_JednostkaRejestrowaGruntow gml:id="PL.PZGiK.207.EGiB_6a9eafc1-357d-42cd-a24a-bf181ad58172_1999-02-17T11-12-55">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:6a9eafc1-357d-42cd-a24a-bf181ad58172:1999-02-17T11:12:55</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>6a9eafc1-357d-42cd-a24a-bf181ad58172</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1999-02-17T11:12:55</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1999-02-17T11:12:55</egb:startObiekt>
<egb:startWersjaObiekt>1999-02-17T11:12:55</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:idJednostkiRejestrowej>041408_2.0002.G11</egb:idJednostkiRejestrowej>
<egb:podgrupaRej>7.1</egb:podgrupaRej>
<egb:lokalizacjaJRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6f8394e1-f82b-499d-a637-79dd7deee23c"/>
</egb:EGB_JednostkaRejestrowaGruntow>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_c6e59427-6604-43b4-8b3e-a3c960bd6bb4_2014-11-27T15-36-37">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>c6e59427-6604-43b4-8b3e-a3c960bd6bb4</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2014-11-27T15:36:37</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1991-11-27T15:36:37</egb:startObiekt>
<egb:startWersjaObiekt>2014-11-27T15:36:37</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_467ac5da-1bb9-44ea-bcbc-4a761ce173bb_2022-05-12T09-26-49" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.2d4926a8-ce77-446e-818d-694c9f24cc48">
<egb:malzenstwo xlink:href="PL.PZGiK.207.EGiB_741daba2-73c2-421c-85a3-808c05c345a9_2008-06-02T14-19-46" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.4ceb395f-266a-4f7f-af80-0e8f0e6477e3">
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_860f8bbe-3788-46f8-a643-2a450e54e3d0_2001-11-03T16-01-02" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_a70502bb-e5d8-46c9-96dd-c563f1e50638_2015-04-12T12-38-22">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:a70502bb-e5d8-46c9-96dd-c563f1e50638:2015-04-12T12:38:22</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>a70502bb-e5d8-46c9-96dd-c563f1e50638</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2015-04-12T12:38:22</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1991-04-12T12:38:22</egb:startObiekt>
<egb:startWersjaObiekt>2015-04-12T12:38:22</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c5941700-2698-4b53-b78f-aeb53c5546f3"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_3a600818-0de5-4ba2-87fc-dd4287fd669a_2019-05-22T13-43-54"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:osobaFizyczna5 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:895b4f1e-088e-4318-89a3-2aac05b04cc8"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_c4deac52-2f64-4d85-bdbc-6d93ced64e02_2013-05-24T11-54-41">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>c4deac52-2f64-4d85-bdbc-6d93ced64e02</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2013-05-24T11:54:41</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1985-05-24T11:54:41</egb:startObiekt>
<egb:startWersjaObiekt>2013-05-24T11:54:41</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dace78d6-387e-40c7-b648-d1d2d0c30157_1998-03-09T11-48-44" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>3</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.62ae723f-e406-41ca-852b-eb30612fcab1">
<egb:osobaFizyczna xlink:href="PL.PZGiK.207.EGiB_8949eefd-8ea7-483c-9f0d-ac24d293fe24_2000-08-03T12-28-00" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.54e38b1e-4446-43c1-997c-660f79e73a6a">
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:b4e94ea8-2b3d-410f-a140-75cca610e5eb" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_36cdfcad-0e68-4687-ae68-73594a5f3ff1_2012-12-14T07-57-48">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>36cdfcad-0e68-4687-ae68-73594a5f3ff1</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2012-12-14T07:57:48</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1988-12-14T07:57:48</egb:startObiekt>
<egb:startWersjaObiekt>2012-12-14T07:57:48</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_f56c16d3-8a1a-4044-95ba-56887a7cb13c_2004-12-23T09-00-34" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>3</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.d6af3b29-a068-4028-9456-1caefd5547b6">
<egb:osobaFizyczna xlink:href="PL.PZGiK.207.EGiB_c5a982a5-1076-42ec-9786-492019d6e5a8_1997-11-17T15-56-06" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.a43ed0c3-8db4-4c4c-8b01-cf8a45d712a0">
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_b4e94ea8-2b3d-410f-a140-75cca610e5eb_2021-11-11T10-13-06" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_7082b86f-0247-4355-bdcc-50b035e0b807_2020-09-21T08-57-32">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>7082b86f-0247-4355-bdcc-50b035e0b807</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2020-09-21T08:57:32</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2005-09-21T08:57:32</egb:startObiekt>
<egb:startWersjaObiekt>2020-09-21T08:57:32</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>3</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.31da1a82-6b40-4fa2-b24f-339f875651ea">
<egb:osobaFizyczna xlink:href="PL.PZGiK.207.EGiB_38a58e0a-69d0-4696-9e27-d507d9ddf0fe_2002-07-12T16-03-37" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.50c38101-0383-4f34-8c38-3038c0a447c2">
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_b4e94ea8-2b3d-410f-a140-75cca610e5eb_2021-11-11T10-13-06" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_186c8edc-9673-435f-a223-613f4aba82f3_2024-08-28T07-50-43">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>186c8edc-9673-435f-a223-613f4aba82f3</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2024-08-28T07:50:43</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1995-08-28T07:50:43</egb:startObiekt>
<egb:startWersjaObiekt>2024-08-28T07:50:43</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ec4aaea2-c577-4341-aaac-a10b73bbb353_2001-02-15T16-14-19" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.ec4e75f8-07cf-4d54-9f94-dad2d14d7bf7">
<egb:instytucja1 xlink:href="PL.PZGiK.207.EGiB_fd9b6c75-4e48-4ff3-9427-5b48bafe45a0_2007-01-09T09-02-43" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.6c047152-3f70-47ad-a17a-9298db5cbfdb">
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_9f81e423-b3d1-498a-b6ac-d3f7266285ed_2011-02-18T11-23-48" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_f5236021-7b95-4037-a230-0c76b5edb270_2003-02-08T11-34-52">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>f5236021-7b95-4037-a230-0c76b5edb270</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2003-02-08T11:34:52</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1993-02-08T11:34:52</egb:startObiekt>
<egb:startWersjaObiekt>2003-02-08T11:34:52</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dc9c2987-f2d4-46a5-a08a-b30b83aa748f_1998-03-16T13-45-11" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.c15b37ec-82d2-4c7e-92a9-23bbe609027c">
<egb:instytucja1 xlink:href="PL.PZGiK.207.EGiB_d1d6ed19-bfc2-4a49-95cf-491c5f055c51_2018-05-09T13-38-51" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.fd0d786f-b303-42a7-87b9-880c6a5e7a1a">
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_9d4ebb19-129d-4ecd-ad04-6c52277ad874_2012-08-25T16-02-24" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialGospodarowaniaNieruchomosciaSPLubJST gml:id="PL.PZGiK.207.EGiB_00e8efb8-2b75-4508-ad18-4bcaaf9307a3_2008-05-20T11-50-06">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>00e8efb8-2b75-4508-ad18-4bcaaf9307a3</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2008-05-20T11:50:06</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1994-05-20T11:50:06</egb:startObiekt>
<egb:startWersjaObiekt>2008-05-20T11:50:06</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_f56c16d3-8a1a-4044-95ba-56887a7cb13c_2004-12-23T09-00-34" xlink:type="simple"/>
<egb:rodzajUprawnien>1</egb:rodzajUprawnien>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuGZ>
<egb:EGB_Podmiot gml:id="pdm.f384cc1b-3035-4dd2-957f-ed04aa43346b">
<egb:instytucja1 xlink:href="PL.PZGiK.207.EGiB_586eef2f-3c15-4428-bff5-a97464adaff4_2020-04-15T10-39-57" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuGZ>
<egb:przedmiotUdzialuGZ1>
<egb:EGB_JednostkaRejestrowa gml:id="jr.9c416ca3-ef73-42d7-b677-0e5080b52cc4">
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9d4ebb19-129d-4ecd-ad04-6c52277ad874" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuGZ1>
</egb:EGB_UdzialGospodarowaniaNieruchomosciaSPLubJST>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_eccd47ac-8026-4672-aa64-e359c7bcae09_2006-12-19T11-09-38">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:eccd47ac-8026-4672-aa64-e359c7bcae09:2006-12-19T11:09:38</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>eccd47ac-8026-4672-aa64-e359c7bcae09</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2006-12-19T11:09:38</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1986-12-19T11:09:38</egb:startObiekt>
<egb:startWersjaObiekt>2006-12-19T11:09:38</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:467ac5da-1bb9-44ea-bcbc-4a761ce173bb"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_baae0c61-4297-4567-8598-f4b7cfdde4a9_2001-07-27T11-08-39"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:instytucja3 xlink:href="PL.PZGiK.207.EGiB_ea1a977d-507e-46ec-b6e6-c400ac81d0d6_2016-01-15T16-41-46"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWladaniuNieruchomosciaSPLubJST gml:id="PL.PZGiK.207.EGiB_9baa0d68-03b3-4490-b2d8-8615632fcbe9_1997-12-10T09-01-35">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:9baa0d68-03b3-4490-b2d8-8615632fcbe9:1997-12-10T09:01:35</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>9baa0d68-03b3-4490-b2d8-8615632fcbe9</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1997-12-10T09:01:35</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1997-12-10T09:01:35</egb:startObiekt>
<egb:startWersjaObiekt>1997-12-10T09:01:35</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ebabcd74-fc07-4b20-af4c-caadf24d152f"/>
<egb:rodzajWladania>1</egb:rodzajWladania>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWladania>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:baae0c61-4297-4567-8598-f4b7cfdde4a9"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWladania>
<egb:podmiotUdzialuWeWladaniu>
<egb:EGB_Podmiot>
<egb:osobaFizyczna5 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:fd1b299c-04fa-4766-91d2-2d2660a36ac4"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWeWladaniu>
</egb:EGB_UdzialWeWladaniuNieruchomosciaSPLubJST>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_8970f765-41d5-43c0-81cd-da752041fb92_2013-01-20T07-11-42">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>8970f765-41d5-43c0-81cd-da752041fb92</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2013-01-20T07:11:42</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1994-01-20T07:11:42</egb:startObiekt>
<egb:startWersjaObiekt>2013-01-20T07:11:42</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_f56c16d3-8a1a-4044-95ba-56887a7cb13c_2004-12-23T09-00-34" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.a65ff8b5-9071-4b49-8b5c-5c038ffe7fad">
<egb:instytucja1 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:d1d6ed19-bfc2-4a49-95cf-491c5f055c51" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.35a027cf-a964-4522-8aae-6679fdfdcf40">
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_9def9d06-6cc9-4c7a-9449-5f0e6bd98dc5_2007-12-24T15-22-30" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialDzierzawy gml:id="PL.PZGiK.207.EGiB_e7284dde-0059-442b-a734-b2c16240672a_2022-07-19T10-21-35">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>e7284dde-0059-442b-a734-b2c16240672a</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2022-07-19T10:21:35</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1984-07-19T10:21:35</egb:startObiekt>
<egb:startWersjaObiekt>2022-07-19T10:21:35</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_f56c16d3-8a1a-4044-95ba-56887a7cb13c_2004-12-23T09-00-34" xlink:type="simple"/>
<egb:rodzajDzierzawy>1</egb:rodzajDzierzawy>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuDzierzawy>
<egb:EGB_Podmiot gml:id="pdm.686dad09-0c3c-4d1f-bbdd-419ca59cbf5f">
<egb:instytucja1 xlink:href="PL.PZGiK.207.EGiB_fd9b6c75-4e48-4ff3-9427-5b48bafe45a0_2007-01-09T09-02-43" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuDzierzawy>
<egb:przedmiotUdzialuDzierzawy>
<egb:EGB_JednostkaRejestrowa gml:id="jr.e20c88e1-d408-4587-a3d4-8332843cf6cf">
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9def9d06-6cc9-4c7a-9449-5f0e6bd98dc5" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuDzierzawy>
</egb:EGB_UdzialDzierzawy>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_fa567cba-55fe-4103-8137-8437db10efbc_1997-05-01T14-44-03">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:fa567cba-55fe-4103-8137-8437db10efbc:1997-05-01T14:44:03</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>fa567cba-55fe-4103-8137-8437db10efbc</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1997-05-01T14:44:03</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1980-05-01T14:44:03</egb:startObiekt>
<egb:startWersjaObiekt>1997-05-01T14:44:03</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c19b721d-0cf9-4db6-9b33-fc960947902a"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:podmiotGrupowy xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6996fac2-3fcf-47a6-8fc3-af78528034d8"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_f27c1761-f805-4837-9ec7-52ac9248b062_2022-10-18T09-10-34">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:f27c1761-f805-4837-9ec7-52ac9248b062:2022-10-18T09:10:34</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>f27c1761-f805-4837-9ec7-52ac9248b062</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2022-10-18T09:10:34</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1985-10-18T09:10:34</egb:startObiekt>
<egb:startWersjaObiekt>2022-10-18T09:10:34</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:bb34ed34-3b56-402f-81ba-7e42599fb1d4"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>2</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:5e820d3e-ea00-4664-a83a-cf9dccaf2b87"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:malzenstwo4 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9f529f1f-1c4c-4e0b-9b21-a6218da4a9ce"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_bd44a4e7-49dc-4124-96d7-c66a1c9ecf29_2023-01-07T15-32-45">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:bd44a4e7-49dc-4124-96d7-c66a1c9ecf29:2023-01-07T15:32:45</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>bd44a4e7-49dc-4124-96d7-c66a1c9ecf29</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2023-01-07T15:32:45</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1986-01-07T15:32:45</egb:startObiekt>
<egb:startWersjaObiekt>2023-01-07T15:32:45</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ec4aaea2-c577-4341-aaac-a10b73bbb353"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>2</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:5e820d3e-ea00-4664-a83a-cf9dccaf2b87"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:osobaFizyczna5 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:93190570-c227-4be1-977a-2470d9595fc2"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWladaniuNieruchomosciaSPLubJST gml:id="PL.PZGiK.207.EGiB_b85c29f3-5330-4f1b-9a51-0988533069b6_1996-04-11T16-17-11">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:b85c29f3-5330-4f1b-9a51-0988533069b6:1996-04-11T16:17:11</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>b85c29f3-5330-4f1b-9a51-0988533069b6</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1996-04-11T16:17:11</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1996-04-11T16:17:11</egb:startObiekt>
<egb:startWersjaObiekt>1996-04-11T16:17:11</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:rodzajWladania>1</egb:rodzajWladania>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWladania>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:5e820d3e-ea00-4664-a83a-cf9dccaf2b87"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWladania>
<egb:podmiotUdzialuWeWladaniu>
<egb:EGB_Podmiot>
<egb:malzenstwo4 xlink:href="PL.PZGiK.207.EGiB_b68de26c-36b7-4276-86eb-3a3adb3a07f1_1996-04-14T12-19-06"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWeWladaniu>
</egb:EGB_UdzialWeWladaniuNieruchomosciaSPLubJST>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_93ac4854-ea4f-4bed-9ab1-b571993fe7c7_2023-05-26T14-55-19">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>93ac4854-ea4f-4bed-9ab1-b571993fe7c7</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2023-05-26T14:55:19</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1988-05-26T14:55:19</egb:startObiekt>
<egb:startWersjaObiekt>2023-05-26T14:55:19</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9218682e-d3c5-4d90-ab63-c7b1965291a4" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.2265b90e-71b2-4439-810f-521b4bf2e360">
<egb:osobaFizyczna xlink:href="PL.PZGiK.207.EGiB_8949eefd-8ea7-483c-9f0d-ac24d293fe24_2000-08-03T12-28-00" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.394ae71a-361b-4c2d-bcf7-e80875b2f5be">
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:188cb9cd-ee38-4c81-b1ce-8645cf0d4d28" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_dfe88163-ccab-46fb-89d3-7871e27bffa2_1998-05-18T13-18-15">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:dfe88163-ccab-46fb-89d3-7871e27bffa2:1998-05-18T13:18:15</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>dfe88163-ccab-46fb-89d3-7871e27bffa2</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1998-05-18T13:18:15</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1995-05-18T13:18:15</egb:startObiekt>
<egb:startWersjaObiekt>1998-05-18T13:18:15</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:89b1a285-caa6-4638-8cb9-c61824a32fcf"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:podmiotGrupowy xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:b7ea9205-bd03-48ee-ae7e-653491ab30d7"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_bb4a58c3-5450-4f37-a35f-91af9d1472e6_2021-12-07T12-33-04">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:bb4a58c3-5450-4f37-a35f-91af9d1472e6:2021-12-07T12:33:04</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>bb4a58c3-5450-4f37-a35f-91af9d1472e6</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2021-12-07T12:33:04</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1995-12-07T12:33:04</egb:startObiekt>
<egb:startWersjaObiekt>2021-12-07T12:33:04</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:1aa2862e-faf4-4878-aaf8-8165d0e77120"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:malzenstwo4 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:683d068f-ec0b-41a7-83b4-d3a88a46309d"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_97f07f1f-ecbe-4924-9196-f5232c1027d8_2001-11-25T08-25-15">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:97f07f1f-ecbe-4924-9196-f5232c1027d8:2001-11-25T08:25:15</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>97f07f1f-ecbe-4924-9196-f5232c1027d8</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2001-11-25T08:25:15</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1996-11-25T08:25:15</egb:startObiekt>
<egb:startWersjaObiekt>2001-11-25T08:25:15</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f56c16d3-8a1a-4044-95ba-56887a7cb13c"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_721d7bd3-9b2c-4704-a67e-a5355ee0ebca_2024-10-16T08-58-05"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:instytucja3 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:e7e3097c-a707-4e98-90cd-b8283b3f3154"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_f8c88447-2b3e-4628-86a2-ce451d0e3edb_2019-01-07T07-19-26">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:f8c88447-2b3e-4628-86a2-ce451d0e3edb:2019-01-07T07:19:26</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>f8c88447-2b3e-4628-86a2-ce451d0e3edb</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2019-01-07T07:19:26</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2003-01-07T07:19:26</egb:startObiekt>
<egb:startWersjaObiekt>2019-01-07T07:19:26</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f56c16d3-8a1a-4044-95ba-56887a7cb13c"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_c7593b53-0532-4a2e-a046-e7e3fcded2dc_2007-06-15T07-03-49"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:osobaFizyczna5 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:fa49abd4-75f0-4c7a-9662-c96d1be48765"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_f0f733ce-3e8c-4a12-abf0-3e90b8a00b2c_2010-11-08T10-51-34">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:f0f733ce-3e8c-4a12-abf0-3e90b8a00b2c:2010-11-08T10:51:34</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>f0f733ce-3e8c-4a12-abf0-3e90b8a00b2c</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2010-11-08T10:51:34</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1998-11-08T10:51:34</egb:startObiekt>
<egb:startWersjaObiekt>2010-11-08T10:51:34</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>2</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9a01f544-2dcd-48ce-bdd3-2d07524c189f"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:malzenstwo4 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:2e019ceb-2514-4843-903a-f3c073a434bd"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_32d0cb01-443c-4312-af90-f9d4e50a6e2b_1996-02-06T08-14-29">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:32d0cb01-443c-4312-af90-f9d4e50a6e2b:1996-02-06T08:14:29</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>32d0cb01-443c-4312-af90-f9d4e50a6e2b</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1996-02-06T08:14:29</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1996-02-06T08:14:29</egb:startObiekt>
<egb:startWersjaObiekt>1996-02-06T08:14:29</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ebabcd74-fc07-4b20-af4c-caadf24d152f"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>2</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9a01f544-2dcd-48ce-bdd3-2d07524c189f"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:osobaFizyczna5 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:29fe87e3-71b4-4a9a-b557-452f9b9ba53e"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWladaniuNieruchomosciaSPLubJST gml:id="PL.PZGiK.207.EGiB_ccd730d2-5caa-48ae-80af-a1c2f8e750aa_2021-07-04T09-32-25">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:ccd730d2-5caa-48ae-80af-a1c2f8e750aa:2021-07-04T09:32:25</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>ccd730d2-5caa-48ae-80af-a1c2f8e750aa</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2021-07-04T09:32:25</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1980-07-04T09:32:25</egb:startObiekt>
<egb:startWersjaObiekt>2021-07-04T09:32:25</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c5941700-2698-4b53-b78f-aeb53c5546f3"/>
<egb:rodzajWladania>1</egb:rodzajWladania>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWladania>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9a01f544-2dcd-48ce-bdd3-2d07524c189f"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWladania>
<egb:podmiotUdzialuWeWladaniu>
<egb:EGB_Podmiot>
<egb:malzenstwo4 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:fc5970e4-e1ce-4c01-a39c-62580b1fc406"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWeWladaniu>
</egb:EGB_UdzialWeWladaniuNieruchomosciaSPLubJST>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_b62c248f-16e4-4140-b607-a30f6244236e_2017-09-02T14-57-40">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>b62c248f-16e4-4140-b607-a30f6244236e</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2017-09-02T14:57:40</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2001-09-02T14:57:40</egb:startObiekt>
<egb:startWersjaObiekt>2017-09-02T14:57:40</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_bb34ed34-3b56-402f-81ba-7e42599fb1d4_2008-07-12T15-49-10" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.c75772bb-7332-415e-ba7b-60ff87a74b3d">
<egb:malzenstwo xlink:href="PL.PZGiK.207.EGiB_c6fd3e76-37a7-47fe-b7aa-83e01f80858f_2022-09-17T08-28-12" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.0849d60f-df9e-4e8b-992e-b5404e938846">
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_7dfec050-eac3-44bf-80cc-31a1fcec879a_2009-07-16T09-13-58" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_fee07bfa-1d51-4dc0-8392-2515361d50e1_2001-07-02T07-38-32">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:fee07bfa-1d51-4dc0-8392-2515361d50e1:2001-07-02T07:38:32</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>fee07bfa-1d51-4dc0-8392-2515361d50e1</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2001-07-02T07:38:32</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1981-07-02T07:38:32</egb:startObiekt>
<egb:startWersjaObiekt>2001-07-02T07:38:32</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:467ac5da-1bb9-44ea-bcbc-4a761ce173bb"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>3</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:4819c10b-da65-4176-819f-bba968f12f16"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:osobaFizyczna5 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6e46dc6a-18d0-4d90-90e2-12e439d95dab"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_adabf869-3130-4d38-ac68-63d7aa21bc3a_2002-08-12T15-11-56">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:adabf869-3130-4d38-ac68-63d7aa21bc3a:2002-08-12T15:11:56</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>adabf869-3130-4d38-ac68-63d7aa21bc3a</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2002-08-12T15:11:56</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1995-08-12T15:11:56</egb:startObiekt>
<egb:startWersjaObiekt>2002-08-12T15:11:56</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_9218682e-d3c5-4d90-ab63-c7b1965291a4_2014-11-08T07-48-38"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>3</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:4819c10b-da65-4176-819f-bba968f12f16"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:osobaFizyczna5 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ae691d1a-aa3d-4730-9a0f-e3e9f3413f14"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_8c1b35c9-9c87-4229-8d07-54374ada099f_2018-04-03T08-56-03">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:8c1b35c9-9c87-4229-8d07-54374ada099f:2018-04-03T08:56:03</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>8c1b35c9-9c87-4229-8d07-54374ada099f</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2018-04-03T08:56:03</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1980-04-03T08:56:03</egb:startObiekt>
<egb:startWersjaObiekt>2018-04-03T08:56:03</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>3</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:4819c10b-da65-4176-819f-bba968f12f16"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:osobaFizyczna5 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:fd44a888-1f58-4120-bd3b-a46e48378564"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_ef67d950-d8f9-4f59-b1a1-52483b77e2b5_2020-04-14T12-10-59">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:ef67d950-d8f9-4f59-b1a1-52483b77e2b5:2020-04-14T12:10:59</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>ef67d950-d8f9-4f59-b1a1-52483b77e2b5</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2020-04-14T12:10:59</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1985-04-14T12:10:59</egb:startObiekt>
<egb:startWersjaObiekt>2020-04-14T12:10:59</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:2c99840c-f67e-4eff-8542-14738370ff98"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:4f720ddb-0158-4052-afff-e7d1c4fe8831"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:malzenstwo4 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:8d92bfa2-d765-4410-9478-d0b821b7a55c"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_753b60b7-f3f5-4db3-a101-b4816b1abb1d_2017-08-24T14-59-09">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>753b60b7-f3f5-4db3-a101-b4816b1abb1d</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2017-08-24T14:59:09</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1982-08-24T14:59:09</egb:startObiekt>
<egb:startWersjaObiekt>2017-08-24T14:59:09</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_9218682e-d3c5-4d90-ab63-c7b1965291a4_2014-11-08T07-48-38" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>2</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.f094da61-acc3-4850-8a0d-e47d672d7268">
<egb:osobaFizyczna xlink:href="PL.PZGiK.207.EGiB_93190570-c227-4be1-977a-2470d9595fc2_2016-10-07T16-40-54" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.bae46d19-d1c7-4f4d-9f6a-be311f2e036c">
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_3313c8d6-3c24-4f06-a057-d5e6ef1211d3_2005-02-28T07-26-25" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_ef674db6-d9bb-4c37-977a-f0d57c5ddd88_2000-05-27T14-59-59">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>ef674db6-d9bb-4c37-977a-f0d57c5ddd88</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2000-05-27T14:59:59</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2000-05-27T14:59:59</egb:startObiekt>
<egb:startWersjaObiekt>2000-05-27T14:59:59</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ec4aaea2-c577-4341-aaac-a10b73bbb353" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>2</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.0dff1ff6-068c-4d57-9e9c-26c64c70d688">
<egb:osobaFizyczna xlink:href="PL.PZGiK.207.EGiB_fd44a888-1f58-4120-bd3b-a46e48378564_1996-09-19T07-32-15" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.40e0f83f-735d-4461-b1a6-80f9b9031eb0">
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_3313c8d6-3c24-4f06-a057-d5e6ef1211d3_2005-02-28T07-26-25" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWlasnosci gml:id="PL.PZGiK.207.EGiB_237c30a3-3af2-4e17-a682-be6c66ae7011_2017-08-03T15-51-01">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>237c30a3-3af2-4e17-a682-be6c66ae7011</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2017-08-03T15:51:01</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2005-08-03T15:51:01</egb:startObiekt>
<egb:startWersjaObiekt>2017-08-03T15:51:01</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb" xlink:type="simple"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot gml:id="pdm.fba30f44-dcf0-4995-8dee-61d1401e77a0">
<egb:malzenstwo xlink:href="PL.PZGiK.207.EGiB_c97fee37-7e56-4c28-acbf-e4b14b9c41af_2014-03-15T12-25-55" xlink:type="simple"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa gml:id="jr.35b4922e-26be-4a96-8682-4e8d1c7b82ee">
<egb:JRG xlink:href="PL.PZGiK.207.EGiB_19180b8c-fbcf-4e3a-8256-3bb77d160f9a_2001-07-19T15-45-54" xlink:type="simple"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
</egb:EGB_UdzialWeWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_0baf02a6-78a7-4b31-8550-943cfb43c175_2003-07-21T10-55-21">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:0baf02a6-78a7-4b31-8550-943cfb43c175:2003-07-21T10:55:21</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>0baf02a6-78a7-4b31-8550-943cfb43c175</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2003-07-21T10:55:21</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2000-07-21T10:55:21</egb:startObiekt>
<egb:startWersjaObiekt>2003-07-21T10:55:21</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:467ac5da-1bb9-44ea-bcbc-4a761ce173bb"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:49b643fe-136a-456d-9391-b8b1d873b8d5"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:instytucja3 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:d1d6ed19-bfc2-4a49-95cf-491c5f055c51"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialGospodarowaniaNieruchomosciaSPLubJST gml:id="PL.PZGiK.207.EGiB_e6e1ce02-ccf8-4564-86ac-3f6a5160092f_2015-11-03T09-16-38">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:e6e1ce02-ccf8-4564-86ac-3f6a5160092f:2015-11-03T09:16:38</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>e6e1ce02-ccf8-4564-86ac-3f6a5160092f</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2015-11-03T09:16:38</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2005-11-03T09:16:38</egb:startObiekt>
<egb:startWersjaObiekt>2015-11-03T09:16:38</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:rodzajUprawnien>1</egb:rodzajUprawnien>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuGZ1>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:49b643fe-136a-456d-9391-b8b1d873b8d5"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuGZ1>
<egb:podmiotUdzialuGZ>
<egb:EGB_Podmiot>
<egb:instytucja3 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:fd9b6c75-4e48-4ff3-9427-5b48bafe45a0"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuGZ>
</egb:EGB_UdzialGospodarowaniaNieruchomosciaSPLubJST>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_904b8b0e-2073-48d7-81a8-a5877a7137aa_2023-04-03T16-22-42">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:904b8b0e-2073-48d7-81a8-a5877a7137aa:2023-04-03T16:22:42</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>904b8b0e-2073-48d7-81a8-a5877a7137aa</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2023-04-03T16:22:42</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2000-04-03T16:22:42</egb:startObiekt>
<egb:startWersjaObiekt>2023-04-03T16:22:42</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>2</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:61321510-42ef-4666-abb8-5b90f5d0969b"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:malzenstwo4 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:8c806bd5-9fd1-49b6-b22d-62111e4a9aaa"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_3da996cc-aa4b-4c1f-b127-5a2633b45aa5_2000-01-13T08-52-41">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:3da996cc-aa4b-4c1f-b127-5a2633b45aa5:2000-01-13T08:52:41</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>3da996cc-aa4b-4c1f-b127-5a2633b45aa5</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2000-01-13T08:52:41</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1982-01-13T08:52:41</egb:startObiekt>
<egb:startWersjaObiekt>2000-01-13T08:52:41</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_9218682e-d3c5-4d90-ab63-c7b1965291a4_2014-11-08T07-48-38"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>2</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:61321510-42ef-4666-abb8-5b90f5d0969b"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:osobaFizyczna5 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:4786e6ac-9988-49b2-9e87-590446bbefcf"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWeWladaniuNieruchomosciaSPLubJST gml:id="PL.PZGiK.207.EGiB_f5580274-2f9d-49e4-af02-0efb679c7b77_2000-11-15T11-54-35">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:f5580274-2f9d-49e4-af02-0efb679c7b77:2000-11-15T11:54:35</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>f5580274-2f9d-49e4-af02-0efb679c7b77</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2000-11-15T11:54:35</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1992-11-15T11:54:35</egb:startObiekt>
<egb:startWersjaObiekt>2000-11-15T11:54:35</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:rodzajWladania>1</egb:rodzajWladania>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWladania>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:61321510-42ef-4666-abb8-5b90f5d0969b"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWladania>
<egb:podmiotUdzialuWeWladaniu>
<egb:EGB_Podmiot>
<egb:malzenstwo4 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:b2b1215d-3ef0-4314-8f05-4868c2a1a8e2"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWeWladaniu>
</egb:EGB_UdzialWeWladaniuNieruchomosciaSPLubJST>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_UdzialWlasnosci gml:id="PL.PZGiK.207.EGiB_266b19c8-a22a-4544-8900-0b1db85edca0_1998-07-16T16-34-20">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:266b19c8-a22a-4544-8900-0b1db85edca0:1998-07-16T16:34:20</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>266b19c8-a22a-4544-8900-0b1db85edca0</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1998-07-16T16:34:20</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1986-07-16T16:34:20</egb:startObiekt>
<egb:startWersjaObiekt>1998-07-16T16:34:20</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:rodzajPrawa>1</egb:rodzajPrawa>
<egb:licznikUlamkaOkreslajacegoWartoscUdzialu>1</egb:licznikUlamkaOkreslajacegoWartoscUdzialu>
<egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>1</egb:mianownikUlamkaOkreslajacegoWartoscUdzialu>
<egb:waznoscOd nilReason="unknown" xsi:nil="true"/>
<egb:waznoscDo nilReason="inapplicable" xsi:nil="true"/>
<egb:przedmiotUdzialuWlasnosci>
<egb:EGB_JednostkaRejestrowa>
<egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:6a9eafc1-357d-42cd-a24a-bf181ad58172"/>
</egb:EGB_JednostkaRejestrowa>
</egb:przedmiotUdzialuWlasnosci>
<egb:podmiotUdzialuWlasnosci>
<egb:EGB_Podmiot>
<egb:malzenstwo4 xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:48a1133b-eeff-44b5-8337-cb713816562e"/>
</egb:EGB_Podmiot>
</egb:podmiotUdzialuWlasnosci>
</egb:EGB_UdzialWlasnosci>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresStalegoPobytu gml:id="PL.PZGiK.207.EGiB_d34c7b93-07d5-4784-98d0-c10cfd9d36aa_2019-05-24T16-57-54">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>d34c7b93-07d5-4784-98d0-c10cfd9d36aa</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2019-05-24T16:57:54</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1982-05-24T16:57:54</egb:startObiekt>
<egb:startWersjaObiekt>2019-05-24T16:57:54</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dace78d6-387e-40c7-b648-d1d2d0c30157_1998-03-09T11-48-44" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:ulica>RÓŻANA</egb:ulica>
<egb:numerPorzadkowy>37</egb:numerPorzadkowy>
</egb:EGB_AdresStalegoPobytu>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_e66ec85e-d22a-4913-b71c-d54ad9d1b92d_2006-10-17T11-37-32">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>e66ec85e-d22a-4913-b71c-d54ad9d1b92d</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2006-10-17T11:37:32</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1991-10-17T11:37:32</egb:startObiekt>
<egb:startWersjaObiekt>2006-10-17T11:37:32</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dace78d6-387e-40c7-b648-d1d2d0c30157_1998-03-09T11-48-44" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:ulica>KOŚCIELNA</egb:ulica>
<egb:numerPorzadkowy>62</egb:numerPorzadkowy>
<egb:numerLokalu>69</egb:numerLokalu>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_d543d665-b9dd-48de-acdc-4986fede1555_2009-07-22T11-37-14">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:d543d665-b9dd-48de-acdc-4986fede1555:2009-07-22T11:37:14</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>d543d665-b9dd-48de-acdc-4986fede1555</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2009-07-22T11:37:14</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1982-07-22T11:37:14</egb:startObiekt>
<egb:startWersjaObiekt>2009-07-22T11:37:14</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:numerPorzadkowy>80</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Kwiatowa</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_aa25eb7c-2750-4c58-acfe-dea7001813a4_1997-10-16T10-22-32">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:aa25eb7c-2750-4c58-acfe-dea7001813a4:1997-10-16T10:22:32</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>aa25eb7c-2750-4c58-acfe-dea7001813a4</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1997-10-16T10:22:32</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1997-10-16T10:22:32</egb:startObiekt>
<egb:startWersjaObiekt>1997-10-16T10:22:32</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:numerPorzadkowy>121</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Piłsudskiego</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_3f5a4ba0-0445-4b3f-8f5d-77d27d024c20_2000-05-07T09-56-14">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:3f5a4ba0-0445-4b3f-8f5d-77d27d024c20:2000-05-07T09:56:14</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>3f5a4ba0-0445-4b3f-8f5d-77d27d024c20</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2000-05-07T09:56:14</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2000-05-07T09:56:14</egb:startObiekt>
<egb:startWersjaObiekt>2000-05-07T09:56:14</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ebabcd74-fc07-4b20-af4c-caadf24d152f_2007-11-12T07-12-00"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:numerPorzadkowy>60</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Lipowa</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_9936a031-c6ee-4c56-b78b-123c1a579cdc_2021-03-08T16-19-20">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:9936a031-c6ee-4c56-b78b-123c1a579cdc:2021-03-08T16:19:20</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>9936a031-c6ee-4c56-b78b-123c1a579cdc</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2021-03-08T16:19:20</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1990-03-08T16:19:20</egb:startObiekt>
<egb:startWersjaObiekt>2021-03-08T16:19:20</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>lipnowski</egb:powiat>
<egb:gmina>Lipno</egb:gmina>
<egb:kodPocztowy>87-600</egb:kodPocztowy>
<egb:miejscowosc>Lipno</egb:miejscowosc>
<egb:nrLokalu>71</egb:nrLokalu>
<egb:numerPorzadkowy>106</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Leśna</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_98ab5487-11cc-440e-90f6-4602daac35ce_2013-01-16T13-32-32">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:98ab5487-11cc-440e-90f6-4602daac35ce:2013-01-16T13:32:32</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>98ab5487-11cc-440e-90f6-4602daac35ce</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2013-01-16T13:32:32</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1984-01-16T13:32:32</egb:startObiekt>
<egb:startWersjaObiekt>2013-01-16T13:32:32</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:467ac5da-1bb9-44ea-bcbc-4a761ce173bb"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:numerPorzadkowy>72</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Leśna</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_c3d889da-e96d-422b-921a-a9f3168f8d49_2010-07-10T09-09-45">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:c3d889da-e96d-422b-921a-a9f3168f8d49:2010-07-10T09:09:45</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>c3d889da-e96d-422b-921a-a9f3168f8d49</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2010-07-10T09:09:45</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1980-07-10T09:09:45</egb:startObiekt>
<egb:startWersjaObiekt>2010-07-10T09:09:45</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:numerPorzadkowy>73</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Rynek</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_c3a505ff-741b-4d98-a9d1-99ac72a65c7d_2006-04-09T10-58-10">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:c3a505ff-741b-4d98-a9d1-99ac72a65c7d:2006-04-09T10:58:10</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>c3a505ff-741b-4d98-a9d1-99ac72a65c7d</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2006-04-09T10:58:10</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1994-04-09T10:58:10</egb:startObiekt>
<egb:startWersjaObiekt>2006-04-09T10:58:10</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:nrLokalu>44</egb:nrLokalu>
<egb:numerPorzadkowy>84</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Żwirki i Wigury</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_4f881268-bc43-4a9a-9365-4569a6b69fd3_2011-03-15T10-23-22">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:4f881268-bc43-4a9a-9365-4569a6b69fd3:2011-03-15T10:23:22</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>4f881268-bc43-4a9a-9365-4569a6b69fd3</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2011-03-15T10:23:22</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1985-03-15T10:23:22</egb:startObiekt>
<egb:startWersjaObiekt>2011-03-15T10:23:22</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:bb34ed34-3b56-402f-81ba-7e42599fb1d4"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:nrLokalu>95</egb:nrLokalu>
<egb:numerPorzadkowy>71</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Źródlana</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresStalegoPobytu gml:id="PL.PZGiK.207.EGiB_30c87780-369b-4de3-8d91-82d40907a1a3_2013-03-23T14-48-45">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>30c87780-369b-4de3-8d91-82d40907a1a3</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2013-03-23T14:48:45</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1992-03-23T14:48:45</egb:startObiekt>
<egb:startWersjaObiekt>2013-03-23T14:48:45</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dace78d6-387e-40c7-b648-d1d2d0c30157_1998-03-09T11-48-44" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:ulica>ŁĄKOWA</egb:ulica>
<egb:numerPorzadkowy>15</egb:numerPorzadkowy>
<egb:numerLokalu>48</egb:numerLokalu>
</egb:EGB_AdresStalegoPobytu>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_3fa65fb6-e5c4-4473-8a53-1149aef36b1a_2010-10-27T15-34-54">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:3fa65fb6-e5c4-4473-8a53-1149aef36b1a:2010-10-27T15:34:54</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>3fa65fb6-e5c4-4473-8a53-1149aef36b1a</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2010-10-27T15:34:54</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1999-10-27T15:34:54</egb:startObiekt>
<egb:startWersjaObiekt>2010-10-27T15:34:54</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dace78d6-387e-40c7-b648-d1d2d0c30157"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:numerPorzadkowy>58</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Powstańców Śląskich</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_83bc329b-6b39-4bf7-a2b4-3ed4ab5e336f_2007-08-22T11-58-16">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:83bc329b-6b39-4bf7-a2b4-3ed4ab5e336f:2007-08-22T11:58:16</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>83bc329b-6b39-4bf7-a2b4-3ed4ab5e336f</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2007-08-22T11:58:16</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2000-08-22T11:58:16</egb:startObiekt>
<egb:startWersjaObiekt>2007-08-22T11:58:16</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9218682e-d3c5-4d90-ab63-c7b1965291a4"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>płocki</egb:powiat>
<egb:gmina>Gąbin</egb:gmina>
<egb:kodPocztowy>09-530</egb:kodPocztowy>
<egb:miejscowosc>Gąbin</egb:miejscowosc>
<egb:nrLokalu>69</egb:nrLokalu>
<egb:numerPorzadkowy>58D</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Księdza Skorupki</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_6b8d7ca4-78e1-44c4-b381-de369b9e0df5_2005-09-15T08-24-08">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:6b8d7ca4-78e1-44c4-b381-de369b9e0df5:2005-09-15T08:24:08</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>6b8d7ca4-78e1-44c4-b381-de369b9e0df5</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2005-09-15T08:24:08</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1981-09-15T08:24:08</egb:startObiekt>
<egb:startWersjaObiekt>2005-09-15T08:24:08</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Łęczyca</egb:miejscowosc>
<egb:nrLokalu>21</egb:nrLokalu>
<egb:numerPorzadkowy>19</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Ćmielowska</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_005c99bc-0b9a-4073-9582-c247f89610d5_2014-09-24T11-49-49">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:005c99bc-0b9a-4073-9582-c247f89610d5:2014-09-24T11:49:49</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>005c99bc-0b9a-4073-9582-c247f89610d5</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2014-09-24T11:49:49</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2002-09-24T11:49:49</egb:startObiekt>
<egb:startWersjaObiekt>2014-09-24T11:49:49</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9218682e-d3c5-4d90-ab63-c7b1965291a4"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:numerPorzadkowy>22</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_8c7ef957-ac21-4a74-8453-7aa43fbcf36b_1998-10-22T14-42-59">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:8c7ef957-ac21-4a74-8453-7aa43fbcf36b:1998-10-22T14:42:59</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>8c7ef957-ac21-4a74-8453-7aa43fbcf36b</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1998-10-22T14:42:59</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1987-10-22T14:42:59</egb:startObiekt>
<egb:startWersjaObiekt>1998-10-22T14:42:59</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dace78d6-387e-40c7-b648-d1d2d0c30157"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:numerPorzadkowy>42</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_c3d77cfc-accf-4da1-af8c-e3d163c9ef55_2006-02-13T10-50-03">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:c3d77cfc-accf-4da1-af8c-e3d163c9ef55:2006-02-13T10:50:03</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>c3d77cfc-accf-4da1-af8c-e3d163c9ef55</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2006-02-13T10:50:03</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2003-02-13T10:50:03</egb:startObiekt>
<egb:startWersjaObiekt>2006-02-13T10:50:03</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>sochaczewski</egb:powiat>
<egb:gmina>Sochaczew</egb:gmina>
<egb:kodPocztowy>96-500</egb:kodPocztowy>
<egb:miejscowosc>Sochaczew</egb:miejscowosc>
<egb:nrLokalu>29</egb:nrLokalu>
<egb:numerPorzadkowy>113</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Słoneczna</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_3df3a665-449e-4cc7-aec6-0475e45306d0_2016-01-23T13-57-40">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>3df3a665-449e-4cc7-aec6-0475e45306d0</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2016-01-23T13:57:40</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1986-01-23T13:57:40</egb:startObiekt>
<egb:startWersjaObiekt>2016-01-23T13:57:40</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dace78d6-387e-40c7-b648-d1d2d0c30157_1998-03-09T11-48-44" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:numerPorzadkowy>130</egb:numerPorzadkowy>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_e4a4d0b3-b245-4e21-9bc4-8a47afedf162_2021-06-07T09-29-58">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:e4a4d0b3-b245-4e21-9bc4-8a47afedf162:2021-06-07T09:29:58</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>e4a4d0b3-b245-4e21-9bc4-8a47afedf162</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2021-06-07T09:29:58</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1986-06-07T09:29:58</egb:startObiekt>
<egb:startWersjaObiekt>2021-06-07T09:29:58</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c5941700-2698-4b53-b78f-aeb53c5546f3"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:numerPorzadkowy>138</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_bde69dd5-fa71-41a6-b426-f06c7d12f18c_2005-12-18T15-12-14">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>bde69dd5-fa71-41a6-b426-f06c7d12f18c</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2005-12-18T15:12:14</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1999-12-18T15:12:14</egb:startObiekt>
<egb:startWersjaObiekt>2005-12-18T15:12:14</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_9218682e-d3c5-4d90-ab63-c7b1965291a4_2014-11-08T07-48-38" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:numerPorzadkowy>44D</egb:numerPorzadkowy>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_af84ad59-7768-4db5-adcb-a9791dd41930_2012-01-09T15-52-19">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:af84ad59-7768-4db5-adcb-a9791dd41930:2012-01-09T15:52:19</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>af84ad59-7768-4db5-adcb-a9791dd41930</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2012-01-09T15:52:19</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1992-01-09T15:52:19</egb:startObiekt>
<egb:startWersjaObiekt>2012-01-09T15:52:19</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:467ac5da-1bb9-44ea-bcbc-4a761ce173bb"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:numerPorzadkowy>81</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_afd994df-265b-4360-ae31-4631e9fc436f_1997-12-25T14-22-01">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>afd994df-265b-4360-ae31-4631e9fc436f</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>1997-12-25T14:22:01</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1990-12-25T14:22:01</egb:startObiekt>
<egb:startWersjaObiekt>1997-12-25T14:22:01</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_f56c16d3-8a1a-4044-95ba-56887a7cb13c_2004-12-23T09-00-34" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:numerPorzadkowy>46</egb:numerPorzadkowy>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_079a349e-b2e9-41d0-89ad-533c9b7a6838_2005-01-11T14-19-56">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>079a349e-b2e9-41d0-89ad-533c9b7a6838</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2005-01-11T14:19:56</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1988-01-11T14:19:56</egb:startObiekt>
<egb:startWersjaObiekt>2005-01-11T14:19:56</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_467ac5da-1bb9-44ea-bcbc-4a761ce173bb_2022-05-12T09-26-49" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:ulica>JANA PAWŁA II</egb:ulica>
<egb:numerPorzadkowy>104</egb:numerPorzadkowy>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_c0f2617b-bde4-41d6-978e-92978c364ffa_2014-10-19T13-37-53">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>c0f2617b-bde4-41d6-978e-92978c364ffa</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2014-10-19T13:37:53</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1995-10-19T13:37:53</egb:startObiekt>
<egb:startWersjaObiekt>2014-10-19T13:37:53</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_f7e6e5e6-9eb1-4d77-85ea-1966b25b2eeb_2007-05-09T12-31-18" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:numerPorzadkowy>22</egb:numerPorzadkowy>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_1bd19d3e-ea5a-4043-adb1-b3b335effd56_2012-10-06T10-13-23">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>1bd19d3e-ea5a-4043-adb1-b3b335effd56</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2012-10-06T10:13:23</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1985-10-06T10:13:23</egb:startObiekt>
<egb:startWersjaObiekt>2012-10-06T10:13:23</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_950929f3-1ee2-4b38-ab56-693274a9f86d_2017-02-12T16-10-47" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:ulica>POWSTAŃCÓW ŚLĄSKICH</egb:ulica>
<egb:numerPorzadkowy>137A</egb:numerPorzadkowy>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresStalegoPobytu gml:id="PL.PZGiK.207.EGiB_92727359-65cf-4389-933a-901619b588ff_2011-02-11T09-08-14">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>92727359-65cf-4389-933a-901619b588ff</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2011-02-11T09:08:14</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1995-02-11T09:08:14</egb:startObiekt>
<egb:startWersjaObiekt>2011-02-11T09:08:14</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_467ac5da-1bb9-44ea-bcbc-4a761ce173bb_2022-05-12T09-26-49" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:ulica>ŁÓDZKA</egb:ulica>
<egb:numerPorzadkowy>26</egb:numerPorzadkowy>
</egb:EGB_AdresStalegoPobytu>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_9f78dcbd-4a86-41db-9290-9bd2e4020d1b_2009-10-08T11-17-01">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:9f78dcbd-4a86-41db-9290-9bd2e4020d1b:2009-10-08T11:17:01</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>9f78dcbd-4a86-41db-9290-9bd2e4020d1b</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2009-10-08T11:17:01</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1988-10-08T11:17:01</egb:startObiekt>
<egb:startWersjaObiekt>2009-10-08T11:17:01</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:numerPorzadkowy>103</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_2b1d7329-2433-45ed-96ac-8542387d391e_1998-04-18T08-43-20">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>2b1d7329-2433-45ed-96ac-8542387d391e</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>1998-04-18T08:43:20</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1996-04-18T08:43:20</egb:startObiekt>
<egb:startWersjaObiekt>1998-04-18T08:43:20</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c5941700-2698-4b53-b78f-aeb53c5546f3" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Sochaczew</egb:miejscowosc>
<egb:kodPocztowy>96-500</egb:kodPocztowy>
<egb:ulica>SZKOLNA</egb:ulica>
<egb:numerPorzadkowy>119</egb:numerPorzadkowy>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_df675ce6-b37e-45aa-9260-20356d6fc1a1_2018-01-18T12-58-09">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>df675ce6-b37e-45aa-9260-20356d6fc1a1</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2018-01-18T12:58:09</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2002-01-18T12:58:09</egb:startObiekt>
<egb:startWersjaObiekt>2018-01-18T12:58:09</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dace78d6-387e-40c7-b648-d1d2d0c30157_1998-03-09T11-48-44" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:numerPorzadkowy>2</egb:numerPorzadkowy>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_9e68aea2-2b05-425c-8d7a-98125938964f_2021-02-01T11-07-39">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:9e68aea2-2b05-425c-8d7a-98125938964f:2021-02-01T11:07:39</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>9e68aea2-2b05-425c-8d7a-98125938964f</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2021-02-01T11:07:39</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2005-02-01T11:07:39</egb:startObiekt>
<egb:startWersjaObiekt>2021-02-01T11:07:39</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ebabcd74-fc07-4b20-af4c-caadf24d152f"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:numerPorzadkowy>27</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_33a0c683-bd05-4c7f-80db-e43c41806da0_1997-06-25T08-44-20">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:33a0c683-bd05-4c7f-80db-e43c41806da0:1997-06-25T08:44:20</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>33a0c683-bd05-4c7f-80db-e43c41806da0</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>1997-06-25T08:44:20</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1982-06-25T08:44:20</egb:startObiekt>
<egb:startWersjaObiekt>1997-06-25T08:44:20</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:c5941700-2698-4b53-b78f-aeb53c5546f3"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>kolski</egb:powiat>
<egb:gmina>Grzegorzew</egb:gmina>
<egb:kodPocztowy>62-640</egb:kodPocztowy>
<egb:miejscowosc>Grzegorzew</egb:miejscowosc>
<egb:numerPorzadkowy>124B</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Jaśminowa</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_1801acbc-49bb-4ee9-9609-5b0bc3942551_2010-12-13T08-51-42">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:1801acbc-49bb-4ee9-9609-5b0bc3942551:2010-12-13T08:51:42</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>1801acbc-49bb-4ee9-9609-5b0bc3942551</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2010-12-13T08:51:42</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1991-12-13T08:51:42</egb:startObiekt>
<egb:startWersjaObiekt>2010-12-13T08:51:42</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:numerPorzadkowy>80A</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_8ab230cb-5d67-4299-a0b4-cff6654d4dd1_2003-04-08T16-37-48">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:8ab230cb-5d67-4299-a0b4-cff6654d4dd1:2003-04-08T16:37:48</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>8ab230cb-5d67-4299-a0b4-cff6654d4dd1</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2003-04-08T16:37:48</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1995-04-08T16:37:48</egb:startObiekt>
<egb:startWersjaObiekt>2003-04-08T16:37:48</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:f56c16d3-8a1a-4044-95ba-56887a7cb13c"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łowicki</egb:powiat>
<egb:gmina>Łowicz</egb:gmina>
<egb:kodPocztowy>99-400</egb:kodPocztowy>
<egb:miejscowosc>Łowicz</egb:miejscowosc>
<egb:numerPorzadkowy>67</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Młyńska</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_90243ded-78b8-44b4-bde7-6cb467191585_2008-11-25T08-53-18">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:90243ded-78b8-44b4-bde7-6cb467191585:2008-11-25T08:53:18</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>90243ded-78b8-44b4-bde7-6cb467191585</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2008-11-25T08:53:18</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>2005-11-25T08:53:18</egb:startObiekt>
<egb:startWersjaObiekt>2008-11-25T08:53:18</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:2c99840c-f67e-4eff-8542-14738370ff98"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>kutnowski</egb:powiat>
<egb:gmina>Nowe Ostrowy</egb:gmina>
<egb:kodPocztowy>99-350</egb:kodPocztowy>
<egb:miejscowosc>Nowe Ostrowy</egb:miejscowosc>
<egb:nrLokalu>13</egb:nrLokalu>
<egb:numerPorzadkowy>57</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Sienkiewicza</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_af095a70-10ed-4cd2-b054-ea1b604829a1_1999-08-09T07-40-12">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>af095a70-10ed-4cd2-b054-ea1b604829a1</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>1999-08-09T07:40:12</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1985-08-09T07:40:12</egb:startObiekt>
<egb:startWersjaObiekt>1999-08-09T07:40:12</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_ec4aaea2-c577-4341-aaac-a10b73bbb353_2001-02-15T16-14-19" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Bielsk</egb:miejscowosc>
<egb:kodPocztowy>09-230</egb:kodPocztowy>
<egb:ulica>MICKIEWICZA</egb:ulica>
<egb:numerPorzadkowy>109</egb:numerPorzadkowy>
<egb:numerLokalu>15</egb:numerLokalu>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresStalegoPobytu gml:id="PL.PZGiK.207.EGiB_0cafe93f-3d28-4ce0-8be3-7dafd8d9693e_2019-11-19T11-51-30">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>0cafe93f-3d28-4ce0-8be3-7dafd8d9693e</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2019-11-19T11:51:30</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1992-11-19T11:51:30</egb:startObiekt>
<egb:startWersjaObiekt>2019-11-19T11:51:30</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dc9c2987-f2d4-46a5-a08a-b30b83aa748f_1998-03-16T13-45-11" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:numerPorzadkowy>4</egb:numerPorzadkowy>
</egb:EGB_AdresStalegoPobytu>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_dc951c62-cd5a-45dc-9c4e-b9b6ab9eeddc_1997-08-06T09-02-58">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>dc951c62-cd5a-45dc-9c4e-b9b6ab9eeddc</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>1997-08-06T09:02:58</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1991-08-06T09:02:58</egb:startObiekt>
<egb:startWersjaObiekt>1997-08-06T09:02:58</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_bb34ed34-3b56-402f-81ba-7e42599fb1d4_2008-07-12T15-49-10" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:numerPorzadkowy>67</egb:numerPorzadkowy>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_2da08aed-a6b7-4537-983b-a4d0eb779a05_2013-03-14T10-27-39">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:2da08aed-a6b7-4537-983b-a4d0eb779a05:2013-03-14T10:27:39</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>2da08aed-a6b7-4537-983b-a4d0eb779a05</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2013-03-14T10:27:39</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1992-03-14T10:27:39</egb:startObiekt>
<egb:startWersjaObiekt>2013-03-14T10:27:39</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:ec4aaea2-c577-4341-aaac-a10b73bbb353"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:numerPorzadkowy>36</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Wiśniowa</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_a9cd16c2-7279-4ffa-95cf-cd5f3b29563f_2011-12-23T12-06-59">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>a9cd16c2-7279-4ffa-95cf-cd5f3b29563f</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2011-12-23T12:06:59</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1983-12-23T12:06:59</egb:startObiekt>
<egb:startWersjaObiekt>2011-12-23T12:06:59</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:bb34ed34-3b56-402f-81ba-7e42599fb1d4" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:ulica>3 MAJA</egb:ulica>
<egb:numerPorzadkowy>48</egb:numerPorzadkowy>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_9eb78095-f7a7-4b87-8d8e-4be1fa1c2073_2016-07-16T11-30-15">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:9eb78095-f7a7-4b87-8d8e-4be1fa1c2073:2016-07-16T11:30:15</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>9eb78095-f7a7-4b87-8d8e-4be1fa1c2073</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2016-07-16T11:30:15</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1981-07-16T11:30:15</egb:startObiekt>
<egb:startWersjaObiekt>2016-07-16T11:30:15</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:dc9c2987-f2d4-46a5-a08a-b30b83aa748f"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:numerPorzadkowy>105</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresStalegoPobytu gml:id="PL.PZGiK.207.EGiB_5600601f-ffbf-4394-8d5d-731bf7bd3c99_2024-09-06T10-40-21">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>5600601f-ffbf-4394-8d5d-731bf7bd3c99</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2024-09-06T10:40:21</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>1999-09-06T10:40:21</egb:startObiekt>
<egb:startWersjaObiekt>2024-09-06T10:40:21</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_dc9c2987-f2d4-46a5-a08a-b30b83aa748f_1998-03-16T13-45-11" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:numerPorzadkowy>113</egb:numerPorzadkowy>
</egb:EGB_AdresStalegoPobytu>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_b14148f7-aeae-4331-96bc-a036d430da68_2010-01-20T16-22-24">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:b14148f7-aeae-4331-96bc-a036d430da68:2010-01-20T16:22:24</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>b14148f7-aeae-4331-96bc-a036d430da68</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2010-01-20T16:22:24</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1997-01-20T16:22:24</egb:startObiekt>
<egb:startWersjaObiekt>2010-01-20T16:22:24</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:9218682e-d3c5-4d90-ab63-c7b1965291a4"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>sochaczewski</egb:powiat>
<egb:gmina>Sochaczew</egb:gmina>
<egb:kodPocztowy>96-500</egb:kodPocztowy>
<egb:miejscowosc>Sochaczew</egb:miejscowosc>
<egb:numerPorzadkowy>117</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Ułańska</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_167d64a7-59db-4d4e-adb1-9f8e8e5e7488_2023-04-15T13-14-49">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:167d64a7-59db-4d4e-adb1-9f8e8e5e7488:2023-04-15T13:14:49</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>167d64a7-59db-4d4e-adb1-9f8e8e5e7488</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2023-04-15T13:14:49</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1986-04-15T13:14:49</egb:startObiekt>
<egb:startWersjaObiekt>2023-04-15T13:14:49</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:950929f3-1ee2-4b38-ab56-693274a9f86d"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:numerPorzadkowy>70</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_Adres gml:id="PL.PZGiK.207.EGiB_fe722c2f-bcba-4633-9b22-1a465ed78178_2005-04-22T07-09-56">
<gml:identifier codeSpace="http://iip.gov.pl">urn:pzgik:id:PL.PZGiK.207.EGiB:fe722c2f-bcba-4633-9b22-1a465ed78178:2005-04-22T07:09:56</gml:identifier>
<egb:idIIP>
<bt:BT_Identyfikator>
<bt:lokalnyId>fe722c2f-bcba-4633-9b22-1a465ed78178</bt:lokalnyId>
<bt:przestrzenNazw>PL.PZGiK.207.EGiB</bt:przestrzenNazw>
<bt:wersjaId>2005-04-22T07:09:56</bt:wersjaId>
</bt:BT_Identyfikator>
</egb:idIIP>
<egb:startObiekt>1997-04-22T07:09:56</egb:startObiekt>
<egb:startWersjaObiekt>2005-04-22T07:09:56</egb:startWersjaObiekt>
<egb:podstawaPrawnaUtworzeniaWersjiObiektu xlink:href="urn:pzgik:id:PL.PZGiK.207.EGiB:467ac5da-1bb9-44ea-bcbc-4a761ce173bb"/>
<egb:wojewodztwo>mazowieckie</egb:wojewodztwo>
<egb:powiat>łęczycki</egb:powiat>
<egb:gmina>Łęczyca</egb:gmina>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:miejscowosc>Źrebięta</egb:miejscowosc>
<egb:numerPorzadkowy>66</egb:numerPorzadkowy>
<egb:terytMiejscowosci nilReason="template" xsi:nil="true"/>
<egb:terytUlicy nilReason="template" xsi:nil="true"/>
<egb:ulica>Powstańców Śląskich</egb:ulica>
</egb:EGB_Adres>
</gml:featureMember>
<gml:featureMember>
<egb:EGB_AdresZameldowania gml:id="PL.PZGiK.207.EGiB_db854700-72de-4016-8ccf-7a334f8d0f1b_2007-08-23T13-29-57">
<egb:idIIP>
<egb:EGB_IdentyfikatorIIP>
<egb:lokalnyId>db854700-72de-4016-8ccf-7a334f8d0f1b</egb:lokalnyId>
<egb:przestrzenNazw>PL.PZGiK.207.EGiB</egb:przestrzenNazw>
<egb:wersjaId>2007-08-23T13:29:57</egb:wersjaId>
</egb:EGB_IdentyfikatorIIP>
</egb:idIIP>
<egb:startObiekt>2002-08-23T13:29:57</egb:startObiekt>
<egb:startWersjaObiekt>2007-08-23T13:29:57</egb:startWersjaObiekt>
<egb:podstawaUtworzeniaWersjiObiektu xlink:href="PL.PZGiK.207.EGiB_bb34ed34-3b56-402f-81ba-7e42599fb1d4_2008-07-12T15-49-10" xlink:type="simple"/>
<egb:kraj/>
<egb:miejscowosc>Bąkowiec</egb:miejscowosc>
<egb:kodPocztowy>99-100</egb:kodPocztowy>
<egb:numerPorzadkowy>61</egb:numerPorzadkowy>
</egb:EGB_AdresZameldowania>
</gml:featureMember>
</gml:FeatureCollection>
