import { describe, expect, it } from "vitest";
import { canSendDesignRequest, designRequestTicket, type CustomDesignRequest } from "./customDesignRequest";

const request: CustomDesignRequest = {
  documentType: "",
  needs: "Logo top left",
  branding: "Navy",
  email: "ann@example.com",
  name: "Ann",
};

describe("custom design requests", () => {
  it.each([
    ["without a chosen document", null, "Custom design request"],
    ["for a chosen document", "Packing note", "Custom design request — Packing note"],
  ])("are titled %s", (_name, label, title) => {
    expect(designRequestTicket(request, label)).toEqual({
      title,
      description: "Logo top left",
      expectedResult: "Navy",
      issueType: "custom_design",
      email: "ann@example.com",
      name: "Ann",
      isPublic: false,
    });
  });

  it.each([
    ["needs and e-mail given", request, true],
    ["blank needs", { ...request, needs: "  " }, false],
    ["blank e-mail", { ...request, email: "" }, false],
    ["no name or branding", { ...request, name: "", branding: "" }, true],
  ])("%s: may be sent %s", (_name, given, allowed) => {
    expect(canSendDesignRequest(given)).toBe(allowed);
  });
});
