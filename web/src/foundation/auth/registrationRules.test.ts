import { describe, expect, it } from "vitest";
import {
  placeFieldErrors,
  registrationFieldError,
  safeVerifyLink,
  secondsUntil,
  validateRegistration,
  type RegistrationForm,
} from "./registrationRules";

const valid: RegistrationForm = {
  firstName: "Ada",
  lastName: "Lane",
  email: "ada@example.test",
  password: "12345",
  passwordConfirm: "12345",
};

describe("registration rules", () => {
  it("accepts a complete form, with a password of exactly 5 characters", () => {
    expect(validateRegistration(valid)).toEqual({});
  });

  it.each([
    ["firstName", { firstName: "   " }, "First name is required."],
    ["lastName", { lastName: "" }, "Last name is required."],
    ["email", { email: " " }, "Email is required."],
    ["email", { email: "ada@example" }, "Enter a valid email address."],
    ["email", { email: "ada example@x.nl" }, "Enter a valid email address."],
    ["password", { password: "1234", passwordConfirm: "1234" }, "Password must be at least 5 characters."],
    ["passwordConfirm", { passwordConfirm: "12346" }, "Passwords do not match."],
  ] as const)("%s %j → %s", (field, change, message) => {
    expect(registrationFieldError({ ...valid, ...change }, field)).toBe(message);
    expect(validateRegistration({ ...valid, ...change })[field]).toBe(message);
  });
});

describe("placing the service's field errors", () => {
  it("keeps shown fields beside them and moves the others into the general error", () => {
    expect(
      placeFieldErrors({ email: "Taken.", phone: ["Too short."], general: "Check the form.", empty: "" }, [
        "email",
        "password",
      ]),
    ).toEqual({ fields: { email: "Taken." }, general: "Check the form. Too short." });
  });

  it("has no general error when every error has its field", () => {
    expect(placeFieldErrors({ password: "Too short." }, ["password"])).toEqual({
      fields: { password: "Too short." },
      general: null,
    });
  });
});

describe("countdown and verification link", () => {
  it.each([
    [10_000, 0, 10],
    [10_001, 0, 11],
    [0, 5_000, 0],
  ])("secondsUntil(%d, %d) = %d", (end, now, seconds) => {
    expect(secondsUntil(end, now)).toBe(seconds);
  });

  it.each([
    ["http://127.0.0.1:4173/auth/verify?token=x", "http://127.0.0.1:4173/auth/verify?token=x"],
    ["/auth/verify?token=x", "http://127.0.0.1:4173/auth/verify?token=x"],
    ["https://evil.example/auth/verify", null],
    ["javascript:alert(1)", null],
    ["", null],
    [null, null],
  ])("safeVerifyLink(%s)", (link, expected) => {
    expect(safeVerifyLink(link, "http://127.0.0.1:4173")).toBe(expected);
  });
});
