import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import type { SettingsRecord } from "./seed.js";
import { formatSequenceNumber, nextCounter } from "./sequences.js";

const { call } = signedInServer();

const sequence = (fields: Partial<SettingsRecord>): SettingsRecord => ({
  id: 1,
  isSystem: false,
  sequenceFormat: "[number]",
  numberStart: "001",
  numberCurrent: 0,
  sign: null,
  ...fields,
});

describe("sequence numbers", () => {
  it.each([
    ["[number]", "001", 0, null, "001"],
    ["[sign][number]", "0001", 1004, "INV-", "INV-1005"],
    ["[year]-[number]", "01", 41, null, "2027-42"],
    ["[sign]-[year]-[number]", "1", 9, "Q", "Q-2027-10"],
    ["[number]", "100", 5, null, "100"],
  ])("%s from %s at %i with sign %s gives %s", (format, start, current, sign, number) => {
    const record = sequence({ sequenceFormat: format, numberStart: start, numberCurrent: current, sign });
    expect(formatSequenceNumber(record, nextCounter(record), new Date(2027, 2, 1))).toBe(number);
  });

  it("numbers a document from a sequence made in settings, offered in the editor at once", async () => {
    const created = await call("POST", "/api/v1/sequence-numbers", {
      name: "Web shop",
      sequenceType: "invoice",
      sequenceFormat: "[sign][number]",
      numberStart: "00001",
      numberCurrent: 0,
      sign: "WEB",
      resetPeriod: "none",
    });
    const id = String((created.body.sequence as SettingsRecord).id);
    const config = await call("GET", "/api/v1/documents/form-config?documentType=invoice");
    expect(config.body.sequenceNumbers).toContainEqual({ id, label: "Web shop" });
    const quoteConfig = await call("GET", "/api/v1/documents/form-config?documentType=quote");
    expect(quoteConfig.body.sequenceNumbers).not.toContainEqual({ id, label: "Web shop" });

    const next = await call("GET", `/api/v1/documents/next-number?documentType=invoice&sequenceId=${id}`);
    expect(next.body).toEqual({ documentNumber: "WEB00001" });
  });

  it.each([
    [
      "the type's default",
      "?type=invoice",
      { number: "INV-1005", value: 1005, baseNext: 1005, sequenceId: 1 },
    ],
    ["a chosen sequence", "?type=invoice&sequenceId=2", { number: "EXP-0001", value: 1, sequenceId: 2 }],
    ["a wanted counter", "?type=invoice&value=1010", { number: "INV-1010", value: 1010, baseNext: 1005 }],
    ["the fallback type", "?type=customer&fallback=quote", { number: "Q-0001", sequenceId: 3 }],
  ])("answers the number field's next number for %s", async (_name, query, expected) => {
    const answer = await call("GET", `/api/v1/sequence-numbers/next${query}`);
    expect(answer.status).toBe(200);
    expect(answer.body).toMatchObject(expected);
  });

  it("answers 404 for a type without a sequence", async () => {
    expect((await call("GET", "/api/v1/sequence-numbers/next?type=nothing")).status).toBe(404);
  });
});
