import { describe, expect, it } from "vitest";
import { emailSettingErrors, sortedTypeChoices } from "./emailSettingChecks";

describe("e-mail template checks", () => {
  it.each([
    ["all given", { name: "Invoice", documentType: "invoice", languageCode: "en" }, []],
    ["a name of blanks", { name: "   ", documentType: "invoice", languageCode: "en" }, ["name"]],
    [
      "nothing chosen",
      { name: "", documentType: "", languageCode: "" },
      ["name", "documentType", "languageCode"],
    ],
    ["no language", { name: "Quote", documentType: "quote", languageCode: "" }, ["languageCode"]],
  ])("%s", (_case, fields, failed) => {
    expect(Object.keys(emailSettingErrors(fields))).toEqual(failed);
  });

  it("says a blank name is required", () => {
    expect(emailSettingErrors({ name: " ", documentType: "x", languageCode: "y" }).name?.[1]).toBe(
      "Name is required.",
    );
  });

  it("orders the types by label", () => {
    expect(
      sortedTypeChoices({ quote: "Quote", creditNote: "Credit note", invoice: "Invoice" }).map(
        (c) => c.value,
      ),
    ).toEqual(["creditNote", "invoice", "quote"]);
  });
});
