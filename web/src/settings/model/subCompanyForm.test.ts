import { describe, expect, it } from "vitest";
import { emptySubCompany, subCompanyBody, subCompanyProblems } from "./subCompanyForm";

const filled = {
  ...emptySubCompany,
  username: "north@example.test",
  password: "secret",
  companyName: "North BV",
  firstName: "Nora",
  lastName: "North",
};

describe("sub-company checks", () => {
  it("names every required field that is blank after trimming, and only an empty password", () => {
    const problems = subCompanyProblems({ ...emptySubCompany, username: "  ", firstName: "\t" });
    expect(
      Object.fromEntries(Object.entries(problems).map(([field, problem]) => [field, problem.text])),
    ).toEqual({
      username: "Email/username is required.",
      password: "Password is required.",
      companyName: "Company name is required.",
      firstName: "First name is required.",
      lastName: "Last name is required.",
    });
  });

  it("lets a password of blanks through", () => {
    expect(subCompanyProblems({ ...filled, password: "   " })).toEqual({});
  });

  it.each([
    ["an untouched country sends the default", null, "NL", "NL"],
    ["a picked country is sent", "DE", "NL", "DE"],
    ["no default and none picked sends an empty text", null, undefined, ""],
  ])("%s", (_case, picked, defaultCountry, sent) => {
    expect(subCompanyBody({ ...filled, countryCode: picked }, defaultCountry).countryCode).toBe(sent);
  });
});
