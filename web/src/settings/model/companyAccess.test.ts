import { describe, expect, it } from "vitest";
import { formatJoinCode, joinCodeFromText, partyName, shortDate } from "./companyAccess";

describe("join codes", () => {
  it.each([
    ["KD7M4Q2X", "KD7M-4Q2X"],
    ["ABC", "ABC"],
    ["ABCDEFGHI", "ABCDEFGHI"],
    ["", ""],
  ])("shows %j as %j", (code, shown) => {
    expect(formatJoinCode(code)).toBe(shown);
  });

  it.each([
    ["a bare code, trimmed", "  KD7M4Q2X ", "KD7M4Q2X"],
    ["a link with the code first", "https://app.example/join?code=KD7M4Q2X", "KD7M4Q2X"],
    [
      "a link with the code after another parameter",
      "https://app.example/join?x=1&code=KD7M-4Q2X#top",
      "KD7M-4Q2X",
    ],
    ["an encoded code", "https://app.example/join?code=%20KD7M%2D4Q2X%20", "KD7M-4Q2X"],
    ["an e-mail address", " office@firm.example ", "office@firm.example"],
    [
      "a parameter that only ends in code",
      "https://app.example/join?zipcode=1234",
      "https://app.example/join?zipcode=1234",
    ],
    ["a broken escape", "https://app.example/join?code=%E0%A4%A", "%E0%A4%A"],
  ])("sends %s", (_case, typed, sent) => {
    expect(joinCodeFromText(typed)).toBe(sent);
  });
});

describe("list values", () => {
  it.each([
    ["2026-12-08T16:45:00+00:00", "2026-12-08"],
    [null, "—"],
    ["", "—"],
  ])("date %j shows as %j", (value, shown) => {
    expect(shortDate(value)).toBe(shown);
  });

  it.each([
    ["Ledgerline", 7, "Ledgerline"],
    ["  ", 7, "7"],
    [null, "12", "12"],
  ])("name %j with id %j shows as %j", (name, id, shown) => {
    expect(partyName(name, id)).toBe(shown);
  });
});
