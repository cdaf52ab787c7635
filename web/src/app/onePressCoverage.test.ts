// @vitest-environment node
// Every press that holds itself to one request with the shared hooks is either pressed twice (its
// file named as a case's `source` in the browser flow or in the unit table of parts the flow
// does not reach) or set aside here with the reason. A new user of the hooks fails this check
// until it is one or the other.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";

const webRoot = fileURLToPath(new URL("../..", import.meta.url));
const pressChecks = [join(webRoot, "e2e/app/onePress.spec.ts"), join(webRoot, "src/app/onePress.test.tsx")];

/** The hooks that hold a press (or a change) to one run; their own files are the guard itself. */
const pressHook = /\buse(?:OnePress|GuardedMutation)\(/;
const guardFiles = new Set([
  "src/foundation/actions/useOnePress.ts",
  "src/foundation/actions/useGuardedMutation.ts",
]);

const signedOut = "A signed-out page; the flow's page is signed in.";
const till = "A till screen: it needs a paired device and an open shift, which the flow does not set up.";
const hook = "A hook, not a press: the presses are its callers'.";
const printOnce = "Print sends no request: the pages are printed once per press, shown in its own unit test.";

const setAside: Record<string, string> = {
  "src/foundation/api/json.ts": hook,
  "src/foundation/forms/useFormSave.ts": hook,
  "src/foundation/forms/usePressSave.ts": hook,
  "src/foundation/account/useCodeConfirmedChange.ts": hook,
  "src/settings/companySettings/useSendCode.ts": hook,
  "src/projects/hr/claims/useClaimMove.ts": hook,
  "src/projects/hr/payroll/useRunAction.ts": hook,
  "src/crm/api/mailbox.ts": hook,
  "src/documents/api/purchaseOrderLink.ts": hook,
  "src/finance/bills/api/billImport.ts": hook,
  "src/pos/shop/api/stores.ts": hook,
  "src/settings/api/companyInformation.ts": hook,
  "src/settings/api/companySettings.ts": hook,
  "src/foundation/ui/pdfPreview/PdfPreviewModal.tsx": printOnce,
  "src/foundation/auth/SignInPage.tsx": signedOut,
  "src/foundation/auth/RegistrationPage.tsx": signedOut,
  "src/foundation/onboarding/VerifyPendingPage.tsx": signedOut,
  "src/pos/page/PairingScreen.tsx": till,
  "src/pos/payments/RefundDialog.tsx": till,
  "src/pos/payments/TakePaymentDialog.tsx": till,
  "src/pos/receiptInvoice/ReceiptInvoicePage.tsx": till,
  "src/pos/shifts/CashMovementDialog.tsx": till,
  "src/pos/shifts/CloseRegisterDialog.tsx": till,
  "src/pos/shifts/OpeningPanel.tsx": till,
  "src/pos/shifts/PinPad.tsx": till,
};

function sourceFiles(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

const users = sourceFiles(join(webRoot, "src"))
  .filter((path) => pressHook.test(readFileSync(path, "utf8")))
  .map((path) => relative(webRoot, path))
  .filter((path) => !guardFiles.has(path));
const pressed = pressChecks.flatMap((check) =>
  [...readFileSync(check, "utf8").matchAll(/\bsource: "([^"]+)"/g)].map((match) => match[1] ?? ""),
);

describe("the one-press flow's actions", () => {
  it("press or set aside every user of the one-press hooks", () => {
    expect(users.length).toBeGreaterThan(10);
    const unlisted = users.filter((path) => !pressed.includes(path) && setAside[path] === undefined);
    expect(unlisted).toEqual([]);
  });

  it("name files that exist, and set aside only files that still use the hooks", () => {
    expect(pressed.length).toBeGreaterThan(0);
    expect(pressed.filter((path) => !existsSync(join(webRoot, path)))).toEqual([]);
    expect(Object.keys(setAside).filter((path) => !users.includes(path))).toEqual([]);
  });
});
