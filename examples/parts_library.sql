-- Parts library of the example board: the Cyclone III EP3C10 in its 144-pin EQFP package.
--
-- The pin-assignment tool joins lib_ic_pin to lib_u2c on CMODEL = PMODEL and finds a part by
-- UMODEL, the model written on the board. It copies the columns BANK to LOGIC into the pin
-- units; VOLT is read and never copied. Pins that the board does not list (marked "library
-- only" below) become new pin units with the path end "NonConnect".
--
-- No value may hold a comma: the project data file cuts its values at commas.

CREATE TABLE lib_u2c (
  UMODEL TEXT NOT NULL,  -- model as written on the board
  CMODEL TEXT NOT NULL   -- library model of the pin rows
);

CREATE TABLE lib_ic_pin (
  PMODEL TEXT NOT NULL,
  PIN TEXT NOT NULL,
  BANK TEXT,
  VREFB_GROUP TEXT,
  NAME TEXT,
  OP_FUNC TEXT,
  CFG_FUNC TEXT,
  DQSX8X9 TEXT,
  DQSX16X18 TEXT,
  DQSX32X36 TEXT,
  IOTYPE TEXT,
  SIG TEXT,
  LOGIC TEXT,
  VOLT TEXT
);

-- Two speed grades share the one pin-out.
INSERT INTO lib_u2c VALUES ('EP3C10E144C8N', 'EP3C10E144');
INSERT INTO lib_u2c VALUES ('EP3C10E144I7N', 'EP3C10E144');

-- PMODEL, PIN, BANK, VREFB_GROUP, NAME, OP_FUNC, CFG_FUNC, DQSX8X9, DQSX16X18, DQSX32X36,
-- IOTYPE, SIG, LOGIC, VOLT

INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '3', '1', NULL, 'VCCIO1', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '5', NULL, NULL, 'VCCINT', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '1.2V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '6', '1', 'VREFB1N0', 'IO', 'DIFFIO_L1p', 'DATA1/ASDO', NULL, NULL, NULL, 'IO', 'SIG', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '8', '1', 'VREFB1N0', 'IO', 'DIFFIO_L2n', 'FLASH_nCE/nCSO', NULL, NULL, NULL, 'IO', 'SIG', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '12', '1', NULL, 'DCLK', NULL, 'DCLK', NULL, NULL, NULL, 'Out', 'SIG', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '13', '1', NULL, 'DATA0', NULL, 'DATA0', NULL, NULL, NULL, 'In', 'SIG', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '14', '1', NULL, 'nCONFIG', NULL, 'nCONFIG', NULL, NULL, NULL, 'In', 'SIG', 'H', '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '15', '1', NULL, 'TDI', NULL, 'TDI', NULL, NULL, NULL, 'In', 'SIG', 'H', '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '16', '1', NULL, 'TCK', NULL, 'TCK', NULL, NULL, NULL, 'In', 'SIG', 'L', '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '18', '1', NULL, 'TMS', NULL, 'TMS', NULL, NULL, NULL, 'In', 'SIG', 'H', '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '19', NULL, NULL, 'GND', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', 'L', 'GND');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '20', '1', NULL, 'TDO', NULL, 'TDO', NULL, NULL, NULL, 'Out', 'SIG', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '21', '1', NULL, 'nCE', NULL, 'nCE', NULL, NULL, NULL, 'In', 'SIG', 'L', '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '22', NULL, NULL, 'GND', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', 'L', 'GND');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '23', '1', NULL, 'CLK1', 'DIFFCLK_0n', NULL, NULL, NULL, NULL, 'In', 'SIG', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '25', '2', 'VREFB2N0', 'IO', 'DIFFIO_B1p', NULL, 'DQS0B', NULL, NULL, 'IO', 'SIG', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '26', '2', NULL, 'VCCIO2', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '27', NULL, NULL, 'VCCINT', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '1.2V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '28', '2', 'VREFB2N0', 'IO', 'DIFFIO_B1n', NULL, 'DQ0B', NULL, NULL, 'IO', 'SIG', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '30', '2', 'VREFB2N0', 'IO', 'DIFFIO_B2p', NULL, 'DQ0B', 'DQ0B', NULL, 'IO', 'SIG', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '31', '2', 'VREFB2N0', 'IO', 'DIFFIO_B2n', NULL, 'DQ0B', 'DQ0B', NULL, 'IO', 'SIG', NULL, '3.3V');  -- library only
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '32', '2', 'VREFB2N0', 'IO', 'DIFFIO_B3p', NULL, NULL, 'DQ0B', NULL, 'IO', 'SIG', NULL, '3.3V');  -- library only
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '33', '2', 'VREFB2N0', 'IO', 'DIFFIO_B3n', NULL, NULL, 'DQ0B', NULL, 'IO', 'SIG', NULL, '3.3V');  -- library only
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '34', '2', 'VREFB2N0', 'IO', 'VREFB2N0', NULL, NULL, NULL, NULL, 'IO', 'SIG', NULL, '3.3V');  -- library only
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '36', NULL, NULL, 'VCCINT', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '1.2V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '37', NULL, NULL, 'GND', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', 'L', 'GND');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '38', '3', 'VREFB3N0', 'IO', 'DIFFIO_B4p', NULL, NULL, NULL, NULL, 'IO', 'SIG', NULL, '3.3V');  -- library only
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '39', '3', 'VREFB3N0', 'IO', 'DIFFIO_B4n', NULL, NULL, NULL, NULL, 'IO', 'SIG', NULL, '3.3V');  -- library only
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '45', NULL, NULL, 'VCCINT', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '1.2V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '46', '3', NULL, 'VCCIO3', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '62', '4', NULL, 'VCCIO4', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '63', NULL, NULL, 'GND', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', 'L', 'GND');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '64', NULL, NULL, 'VCCD_PLL1', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '1.2V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '82', '6', NULL, 'nSTATUS', NULL, 'nSTATUS', NULL, NULL, NULL, 'IO', 'SIG', 'H', '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '86', '6', 'VREFB6N0', 'IO', 'DIFFIO_R10n', 'INIT_DONE', NULL, NULL, NULL, 'IO', 'SIG', NULL, '3.3V');  -- library only
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '87', '6', 'VREFB6N0', 'IO', 'DIFFIO_R10p', 'CRC_ERROR', NULL, NULL, NULL, 'IO', 'SIG', NULL, '3.3V');  -- library only
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '92', '6', NULL, 'CONF_DONE', NULL, 'CONF_DONE', NULL, NULL, NULL, 'IO', 'SIG', 'H', '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '94', '6', NULL, 'MSEL0', NULL, 'MSEL0', NULL, NULL, NULL, 'In', 'SIG', 'L', '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '96', '6', NULL, 'MSEL1', NULL, 'MSEL1', NULL, NULL, NULL, 'In', 'SIG', 'H', '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '97', '6', NULL, 'MSEL2', NULL, 'MSEL2', NULL, NULL, NULL, 'In', 'SIG', 'L', '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '117', NULL, NULL, 'VCCA1', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '2.5V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '118', NULL, NULL, 'GNDA1', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', 'L', 'GND');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '123', NULL, NULL, 'VCCINT', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '1.2V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '125', NULL, NULL, 'GND', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', 'L', 'GND');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '135', '8', NULL, 'VCCIO8', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', NULL, '3.3V');
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '141', '8', 'VREFB8N0', 'IO', 'DIFFIO_T1p', NULL, NULL, NULL, NULL, 'IO', 'SIG', NULL, '3.3V');  -- library only
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '142', '8', 'VREFB8N0', 'IO', 'DIFFIO_T1n', NULL, NULL, NULL, NULL, 'IO', 'SIG', NULL, '3.3V');  -- library only
INSERT INTO lib_ic_pin VALUES ('EP3C10E144', '144', NULL, NULL, 'GND', NULL, NULL, NULL, NULL, NULL, 'Power', 'POW', 'L', 'GND');
