import { describe, expect, it } from "vitest";
import {
  changeUserBody,
  companyUserFullName,
  companyUserShortName,
  createUserBody,
  emptyCompanyUser,
  formFromUser,
  roleBadge,
  userStatus,
} from "./companyUserForm";

const grant = { invoice: { VIEW: true } };

describe("user form requests", () => {
  it("sends empty texts as empty texts, but empty hourly rates as null", () => {
    const body = createUserBody({ ...emptyCompanyUser, email: "a@b.test", hourlyRateProfit: "45.5" }, grant);
    expect(body).toMatchObject({
      firstName: "",
      department: "",
      gender: "",
      hourlyRateCost: null,
      hourlyRateProfit: "45.5",
      role: "employee",
      sendWelcomeEmail: false,
      password: "",
      roles: grant,
    });
    expect(body).not.toHaveProperty("username");
  });

  it("sends a change with the login name and the e-mail sync, without password or welcome mail", () => {
    const body = changeUserBody(
      { ...emptyCompanyUser, username: "login@b.test", updateContactEmail: true },
      grant,
    );
    expect(body).toMatchObject({ username: "login@b.test", updateContactEmail: true });
    expect(body).not.toHaveProperty("password");
    expect(body).not.toHaveProperty("sendWelcomeEmail");
  });

  it("starts the edit form from a saved user: missing texts empty, numbers as text", () => {
    const form = formFromUser({
      firstName: "Mia",
      lastName: null,
      hourlyRateCost: 12.5,
      weeklyCapacity: 40,
      role: null,
    });
    expect(form).toMatchObject({
      firstName: "Mia",
      lastName: "",
      hourlyRateCost: "12.5",
      weeklyCapacity: "40",
      role: "employee",
      updateContactEmail: false,
    });
  });
});

describe("user names, roles and statuses", () => {
  it.each([
    [{ firstName: "Mia", middleName: "van", lastName: "Dijk" }, "Mia van Dijk", "Mia Dijk"],
    [{ firstName: " ", lastName: "" }, "", "login@b.test"],
  ])("%j is listed as %j and headed as %j", (user, listed, headed) => {
    expect(companyUserFullName(user)).toBe(listed);
    expect(companyUserShortName(user, "login@b.test")).toBe(headed);
  });

  it.each([
    ["administrator", "Administrator", "error"],
    ["team_member", "Team member", "info"],
    ["store", "Store", "neutral"],
    ["auditor", "auditor", "neutral"],
  ])("role %s shows %j in tone %s", (role, label, tone) => {
    expect(roleBadge(role)).toMatchObject({ label, tone });
  });

  it.each([
    [true, "Active", "success"],
    [false, "Inactive", "neutral"],
    [null, "No login", "neutral"],
  ])("isActive %j shows %j", (isActive, label, tone) => {
    expect(userStatus(isActive)).toMatchObject({ label, tone });
  });
});
