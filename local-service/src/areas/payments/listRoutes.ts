import { z } from "zod";
import { readBody } from "../../http/body.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount, liveAccounts } from "../accounts/store.js";
import { bankBookOf } from "../bankAccounts/store.js";
import { allPayments, documentById, removePayments } from "../documents/store.js";
import type { StoredPayment } from "../documents/store.js";

type Kind = "invoice" | "purchase";

const shape: ListShape = {
  fields: {
    datePayment: "date",
    documentNumber: "text",
    accountName: "text",
    amountInvoice: "number",
    amountPayment: "number",
    paymentMethod: "text",
    label: "text",
  },
  searchable: ["documentNumber", "accountName", "label", "paymentMethod"],
  defaultSort: "datePayment",
};

const paymentsOfKind = (kind: Kind) =>
  allPayments().filter((payment) => documentById(payment.documentId)?.type === kind);

function row(payment: StoredPayment) {
  const document = documentById(payment.documentId);
  const account = document === undefined ? undefined : findAccount(document.accountId);
  return {
    id: payment.id,
    datePayment: payment.datePayment,
    createdOn: `${payment.datePayment} 09:00:00`,
    documentId: document?.id ?? null,
    documentNumber: document?.documentNumber ?? null,
    accountId: account?.id ?? null,
    accountName: account?.companyName ?? null,
    amountInvoice: document?.amountTotal ?? null,
    amountPayment: payment.amountPayment,
    currency: document?.currency ?? null,
    paymentMethod: payment.paymentMethod,
    bankName: payment.bankStatementId == null ? null : "Bank statement",
    label: payment.description,
    checkNumber: payment.checkNumber ?? null,
  };
}

/** Why a payment cannot go into an ACH file: the supplier needs US bank details. */
function achProblem(payment: StoredPayment): string | null {
  const document = documentById(payment.documentId);
  const account = document === undefined ? undefined : findAccount(document.accountId);
  if (account === undefined) return "The supplier of this payment no longer exists.";
  const bank = account.bankAccount;
  if (bank === null || !bank.routingNumber || !bank.bankAccountNumber) {
    return `${account.companyName} has no bank account with a routing number.`;
  }
  return null;
}

let nextCheckNumber = 1001;
const today = () => new Date().toISOString().slice(0, 10);
const daysAgo = (date: string) => (Date.now() - Date.parse(`${date}T00:00:00Z`)) / 86_400_000;

/** A one-page PDF naming the check, enough for the stand-in. */
function checkPdf(text: string): Buffer {
  const stream = `BT /F1 18 Tf 72 720 Td (${text.replace(/[()\\]/g, "")}) Tj ET`;
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    `<< /Length ${String(stream.length)} >>\nstream\n${stream}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  ];
  let body = "%PDF-1.4\n";
  const offsets: number[] = [];
  objects.forEach((object, index) => {
    offsets.push(body.length);
    body += `${String(index + 1)} 0 obj\n${object}\nendobj\n`;
  });
  const xref = body.length;
  body += `xref\n0 ${String(objects.length + 1)}\n0000000000 65535 f \n`;
  for (const offset of offsets) body += `${String(offset).padStart(10, "0")} 00000 n \n`;
  body += `trailer\n<< /Size ${String(objects.length + 1)} /Root 1 0 R >>\nstartxref\n${String(xref)}\n%%EOF\n`;
  return Buffer.from(body, "latin1");
}

const achBody = z.object({
  paymentIds: z
    .array(z.union([z.number(), z.string()]).transform(Number))
    .min(1, "Pick at least one payment."),
  effectiveDate: z.string().regex(/^\d{4}-\d{2}-\d{2}$/, "Give the day the money arrives as YYYY-MM-DD."),
  allowReexport: z.boolean().optional(),
});

function listRoute(kind: Kind): Route {
  return {
    method: "GET",
    path: `/api/v1/${kind}-payments`,
    handler: (context) => {
      if (requireUser(context) === null) return;
      const params = context.url.searchParams;
      // The account page asks for a customer's or supplier's newest payments without list parameters.
      if (!params.has("pageSize")) params.set("pageSize", "100");
      if (!params.has("direction")) params.set("direction", "desc");
      const accountFilter = params.get(kind === "invoice" ? "accountId" : "supplierId") ?? "";
      const from = params.get("fromDate") ?? "";
      const to = params.get("toDate") ?? "";
      const rows = paymentsOfKind(kind)
        .map(row)
        .filter((item) => accountFilter === "" || String(item.accountId) === accountFilter)
        .filter((item) => from === "" || item.datePayment >= from)
        .filter((item) => to === "" || item.datePayment <= to);
      const parties = liveAccounts()
        .filter((account) => (kind === "invoice" ? account.isCustomer : account.isSupplier))
        .map((account) => ({ id: account.id, name: account.companyName }));
      sendJson(context.response, 200, {
        ...answerList(rows, readListQuery(context.url, shape), shape),
        [kind === "invoice" ? "customers" : "suppliers"]: parties,
      });
    },
  };
}

function deleteRoute(kind: Kind): Route {
  return {
    method: "DELETE",
    path: `/api/v1/${kind}-payments/payment/:id`,
    handler: (context) => {
      if (requireUser(context) === null) return;
      const payment = paymentsOfKind(kind).find((candidate) => String(candidate.id) === context.params.id);
      if (payment === undefined) {
        sendError(context.response, 404, "We couldn’t find this payment.");
        return;
      }
      removePayments([payment.id]);
      sendJson(context.response, 200, { deleted: true });
    },
  };
}

/** The payment lists, deleting a payment, printing checks and building ACH files. */
export const paymentLists: RouteModule = {
  name: "payment-lists",
  routes: [
    listRoute("invoice"),
    listRoute("purchase"),
    deleteRoute("invoice"),
    deleteRoute("purchase"),
    {
      method: "POST",
      path: "/api/v1/purchase-payments/payment/:id/check",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const payment = paymentsOfKind("purchase").find(
          (candidate) => String(candidate.id) === context.params.id,
        );
        if (payment === undefined) {
          sendError(context.response, 404, "We couldn’t find this payment.");
          return;
        }
        if (payment.paymentMethod !== "check") {
          sendError(context.response, 422, "Only a payment made by check can be printed as one.");
          return;
        }
        payment.checkNumber ??= nextCheckNumber++;
        const data = checkPdf(`Check ${String(payment.checkNumber)}: ${payment.amountPayment.toFixed(2)}`);
        context.response.writeHead(200, {
          "Content-Type": "application/pdf",
          "Content-Length": data.length,
          "Content-Disposition": `attachment; filename="check-${String(payment.checkNumber)}.pdf"`,
        });
        context.response.end(data);
      },
    },
    {
      method: "GET",
      path: "/api/v1/purchase-payments/ach",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const includeExported = context.url.searchParams.get("includeExported") === "1";
        const candidates = paymentsOfKind("purchase").filter(
          (payment) =>
            payment.paymentMethod === "ach" &&
            (payment.achExportedOn == null || (includeExported && daysAgo(payment.achExportedOn) <= 30)),
        );
        const company = bankBookOf(context.request).accounts.find((account) => account.isDefault);
        const companyProblems =
          company === undefined || !company.routingNumber || !company.achCompanyId
            ? ["Add the company's bank account with its routing number and ACH company ID first."]
            : [];
        sendJson(context.response, 200, {
          payments: candidates.map((payment) => ({
            id: payment.id,
            supplier: row(payment).accountName,
            bill: row(payment).documentNumber,
            date: payment.datePayment,
            amount: payment.amountPayment.toFixed(2),
            problem: achProblem(payment),
            exportedOn: payment.achExportedOn ?? null,
          })),
          companyProblems,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/purchase-payments/ach-file",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, achBody, { status: 422 });
        const chosen = body.paymentIds.map((id) =>
          paymentsOfKind("purchase").find((payment) => payment.id === id && payment.paymentMethod === "ach"),
        );
        const refused = chosen.find(
          (payment) =>
            payment === undefined ||
            achProblem(payment) !== null ||
            (payment.achExportedOn != null && body.allowReexport !== true),
        );
        if (refused !== undefined || chosen.length === 0) {
          sendError(
            context.response,
            422,
            refused === undefined
              ? "One of these payments is not an ACH payment."
              : (achProblem(refused) ?? "One of these payments is already in a file."),
          );
          return;
        }
        const payments = chosen.filter((payment): payment is StoredPayment => payment !== undefined);
        const total = payments.reduce((sum, payment) => sum + payment.amountPayment, 0);
        const entries = payments.map(
          (payment) =>
            `6${String(payment.id).padStart(10, "0")}${Math.round(payment.amountPayment * 100)
              .toString()
              .padStart(10, "0")}`,
        );
        const file = [
          `1${body.effectiveDate.replaceAll("-", "")}`,
          ...entries,
          `9${String(payments.length).padStart(6, "0")}`,
        ].join("\n");
        for (const payment of payments) payment.achExportedOn = today();
        context.response.writeHead(200, {
          "Content-Type": "text/plain",
          "Content-Disposition": `attachment; filename="ach-${body.effectiveDate}.txt"`,
          "X-Ach-Count": String(payments.length),
          "X-Ach-Total": total.toFixed(2),
        });
        context.response.end(file);
      },
    },
  ],
};
