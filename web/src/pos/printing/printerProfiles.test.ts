import { describe, expect, it } from "vitest";
import { parsePrinterAddress, printerProfile } from "./printerProfiles";

describe("parsePrinterAddress", () => {
  it.each([
    ["192.168.1.50", { host: "192.168.1.50", port: 9100 }],
    ["  10.0.0.7:9105 ", { host: "10.0.0.7", port: 9105 }],
    ["192.168.1.50:9109", { host: "192.168.1.50", port: 9109 }],
    ["192.168.1.50:9110", null],
    ["192.168.1.50:9099", null],
    ["192.168.1.256", null],
    ["192.168.1", null],
    ["192.168.1.50:", null],
    ["printer.local", null],
    ["1.2.3.4:9", null],
  ])("%s", (text, address) => {
    expect(parsePrinterAddress(text)).toEqual(address);
  });
});

describe("printerProfile", () => {
  it.each([
    [
      { maker: "EPSON", model: "TM-T88V" },
      { columns: 48, paper: "80 mm" },
    ],
    [
      { maker: "Kestrel Print", model: "KP-80 II" },
      { columns: 48, paper: "80 mm" },
    ],
    [
      { maker: "EPSON", model: "TM-P20" },
      { columns: 32, paper: "58 mm" },
    ],
    [
      { maker: "Star", model: "mPOP" },
      { columns: 32, paper: "58 mm" },
    ],
    [
      { maker: "STAR", model: "TSP143IIIU" },
      { columns: 48, paper: "80 mm" },
    ],
    [
      { maker: "BIXOLON", model: "SRP-350III" },
      { columns: 42, paper: "80 mm" },
    ],
    [
      { maker: "Citizen", model: "CT-S310II" },
      { columns: 48, paper: "80 mm" },
    ],
    [
      { maker: null, model: "POS-58" },
      { columns: 32, paper: "58 mm" },
    ],
    [
      { maker: "Generic", model: "Thermal 80mm" },
      { columns: 48, paper: "80 mm" },
    ],
    [{ maker: "Generic", model: "T800" }, null],
    [{ maker: null, model: null }, null],
    [{ maker: " ", model: "" }, null],
  ])("%o", (identity, profile) => {
    expect(printerProfile(identity)).toEqual(profile);
  });
});
