import { describe, expect, it } from "vitest";
import { documentEmailContextSchema } from "../api/documentActions";
import { emailAddressProblems, emailBodyOf, emailFormFrom } from "./emailForm";

const context = (fields: Record<string, unknown>) =>
  documentEmailContextSchema.parse({
    to: "a@example.test",
    subject: "S",
    body: "<p>B</p>",
    ownAddress: "me@example.test",
    ...fields,
  });

describe("the e-mail form", () => {
  it.each([
    ["attachPdf missing starts ticked", {}, { attachPdf: true, showBcc: false }],
    ["attachPdf false stays off", { attachPdf: false }, { attachPdf: false }],
    [
      "a context bcc opens the Bcc field",
      { bcc: "b@example.test" },
      { showBcc: true, bcc: "b@example.test" },
    ],
    [
      "approval notices go to the own address",
      {},
      {
        approvalEmailNotification: true,
        approverNotificationEmail: "me@example.test",
        requestApproval: false,
        attachUbl: false,
      },
    ],
  ])("%s", (_name, fields, expected) => {
    expect(emailFormFrom(context(fields))).toMatchObject(expected);
  });

  it("sends empty optional texts as null and keeps the key order", () => {
    const body = emailBodyOf(emailFormFrom(context({ pdfName: "INV-1" })));
    expect(Object.keys(body)).toEqual([
      "to",
      "cc",
      "bcc",
      "sendCopy",
      "subject",
      "body",
      "attachPdf",
      "attachUbl",
      "senderEmail",
      "senderName",
      "replyToEmail",
      "pdfName",
      "ublFilename",
      "requestApproval",
      "approvalEmailNotification",
      "approverNotificationEmail",
    ]);
    expect(body).toMatchObject({
      cc: null,
      bcc: null,
      senderEmail: null,
      pdfName: "INV-1",
      ublFilename: null,
      approverNotificationEmail: "me@example.test",
    });
  });

  it.each([
    ["one address", { to: "a@example.test" }, {}],
    ["addresses separated by ;", { to: "a@example.test; b@example.test", cc: "c@example.test;" }, {}],
    ["not an address in To", { to: "not-an-email" }, { to: "“not-an-email” is not an e-mail address." }],
    [
      "one bad address among good ones in Cc",
      { to: "a@example.test", cc: "b@example.test; b@example" },
      { cc: "“b@example” is not an e-mail address." },
    ],
    ["a blank To is left to the required field", { to: "  " }, {}],
  ])("addresses: %s", (_name, fields, expected) => {
    const form = { ...emailFormFrom(context({})), ...fields };
    expect(emailAddressProblems(form)).toEqual(expected);
  });
});
