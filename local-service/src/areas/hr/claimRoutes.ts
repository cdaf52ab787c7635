import { randomBytes } from "node:crypto";
import { z } from "zod";
import { readBody } from "../../http/body.js";
import { readFormFile, safeFileName } from "../../http/formFile.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { isIsoDate, todayIso } from "./calendar.js";
import { centsText, parseCents } from "./money.js";
import { employeeName, idParam, optionalId, optionalText, requiredId, signedIn } from "./shared.js";
import {
  findEmployee,
  hr,
  nextId,
  type ClaimStatus,
  type StoredClaim,
  type StoredClaimLine,
} from "./store.js";

const RECEIPT_LIMIT = 10 * 1024 * 1024;
const receiptTypes = ["image/png", "image/jpeg", "image/gif", "image/webp", "application/pdf"];

/** Where each action may move a claim from, and where it lands. */
const transitions: Record<string, { from: ClaimStatus[]; to: ClaimStatus }> = {
  submit: { from: ["draft"], to: "submitted" },
  approve: { from: ["submitted"], to: "approved" },
  reject: { from: ["submitted"], to: "rejected" },
  "return-to-draft": { from: ["submitted", "rejected"], to: "draft" },
  reimburse: { from: ["approved"], to: "reimbursed" },
};

const isEditable = (claim: StoredClaim) => claim.status === "draft";
const linesOf = (claimId: number) => hr.claimLines.filter((line) => line.claimId === claimId);
const totalOf = (claimId: number) =>
  linesOf(claimId).reduce((total, line) => total + line.amount + line.taxAmount, 0);

const findClaim = (id: number) => hr.claims.find((claim) => claim.id === id && !claim.deleted);

function lineRecord(line: StoredClaimLine) {
  return {
    id: line.id,
    spentOn: line.spentOn,
    description: line.description,
    amount: centsText(line.amount),
    taxAmount: centsText(line.taxAmount),
    ledgerAccountId: line.ledgerAccountId,
    receipt: line.receipt
      ? {
          fileName: line.receipt.fileName,
          downloadUrl: `/files/hr-receipts/${line.receipt.token}/${encodeURIComponent(line.receipt.fileName)}`,
        }
      : null,
  };
}

function claimRow(claim: StoredClaim) {
  return {
    id: claim.id,
    employeeId: claim.employeeId,
    employeeName: employeeName(claim.employeeId),
    title: claim.title,
    status: claim.status,
    totalAmount: centsText(totalOf(claim.id)),
    submittedOn: claim.submittedOn,
    isEditable: isEditable(claim),
  };
}

function claimRecord(claim: StoredClaim) {
  return {
    ...claimRow(claim),
    journalId: claim.journalId,
    reimbursementJournalId: claim.reimbursementJournalId,
    lines: linesOf(claim.id).map(lineRecord),
  };
}

const createBody = z.object({
  employeeId: requiredId("Choose the employee who spent the money."),
  title: optionalText(200, "Keep the title to 200 characters."),
});

const amountText = (message: string) =>
  z
    .union([z.string(), z.number()], { error: message })
    .transform((value) => parseCents(String(value)))
    .refine((value): value is number => value !== null, message);

const lineBody = z.object({
  description: z
    .string({ error: "Describe the expense." })
    .trim()
    .min(1, "Describe the expense.")
    .max(500, "Keep the description to 500 characters."),
  spentOn: z
    .string({ error: "Enter the date the money was spent." })
    .refine(isIsoDate, "Enter the date the money was spent."),
  amount: amountText("Enter the amount, with at most two decimals."),
  taxAmount: amountText("Enter the tax amount, with at most two decimals."),
  ledgerAccountId: optionalId,
});

const transitionBody = z.object({ action: z.string({ error: "Choose what to do with the claim." }) });

/** The line and its claim when the claim still takes changes; otherwise answers and gives null. */
function editableLine(lineId: number, response: Parameters<typeof sendError>[0]) {
  const line = hr.claimLines.find((entry) => entry.id === lineId);
  const claim = line ? findClaim(line.claimId) : undefined;
  if (!line || !claim) {
    sendError(response, 404, "Line not found.");
    return null;
  }
  if (!isEditable(claim)) {
    sendError(response, 409, "Only a draft claim can be changed.");
    return null;
  }
  return { line, claim };
}

export const claimRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/hrm/expense-claims",
    handler: signedIn(({ response }) =>
      sendJson(response, 200, {
        expenseClaims: hr.claims
          .filter((claim) => !claim.deleted)
          .sort((a, b) => b.id - a.id)
          .map(claimRow),
      }),
    ),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/expense-claims",
    handler: signedIn(async ({ request, response }) => {
      const body = await readBody(request, createBody, { status: 422 });
      if (!findEmployee(body.employeeId)) return sendError(response, 422, "This employee no longer exists.");
      const claim: StoredClaim = {
        id: nextId(),
        employeeId: body.employeeId,
        title: body.title,
        status: "draft",
        submittedOn: null,
        journalId: null,
        reimbursementJournalId: null,
        deleted: false,
      };
      hr.claims.push(claim);
      sendJson(response, 201, claimRecord(claim));
    }),
  },
  {
    method: "GET",
    path: "/api/v1/hrm/expense-claims/:id",
    handler: signedIn((context) => {
      const claim = findClaim(idParam(context));
      if (!claim) return sendError(context.response, 404, "Expense claim not found.");
      sendJson(context.response, 200, claimRecord(claim));
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/hrm/expense-claims/:id",
    handler: signedIn((context) => {
      const claim = findClaim(idParam(context));
      if (!claim) return sendError(context.response, 404, "Expense claim not found.");
      if (!isEditable(claim)) return sendError(context.response, 409, "Only a draft claim can be deleted.");
      claim.deleted = true;
      sendJson(context.response, 200, { success: true });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/expense-claims/:id/lines",
    handler: signedIn(async (context) => {
      const claim = findClaim(idParam(context));
      if (!claim) return sendError(context.response, 404, "Expense claim not found.");
      if (!isEditable(claim)) return sendError(context.response, 409, "Only a draft claim can be changed.");
      const body = await readBody(context.request, lineBody, { status: 422 });
      const line: StoredClaimLine = { id: nextId(), claimId: claim.id, receipt: null, ...body };
      hr.claimLines.push(line);
      sendJson(context.response, 201, lineRecord(line));
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/hrm/expense-claim-lines/:lineId",
    handler: signedIn(async (context) => {
      const found = editableLine(idParam(context, "lineId"), context.response);
      if (!found) return;
      const body = await readBody(context.request, lineBody, { status: 422 });
      Object.assign(found.line, body);
      sendJson(context.response, 200, lineRecord(found.line));
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/hrm/expense-claim-lines/:lineId",
    handler: signedIn((context) => {
      const found = editableLine(idParam(context, "lineId"), context.response);
      if (!found) return;
      hr.claimLines = hr.claimLines.filter((line) => line !== found.line);
      sendJson(context.response, 200, { success: true });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/expense-claim-lines/:lineId/receipt",
    handler: signedIn(async (context) => {
      const found = editableLine(idParam(context, "lineId"), context.response);
      if (!found) return;
      const file = await readFormFile(context.request, "file", RECEIPT_LIMIT);
      if (file === null) return sendError(context.response, 422, "Choose the receipt to attach.");
      if (!receiptTypes.includes(file.type)) {
        return sendError(context.response, 422, "Attach the receipt as an image or a PDF.");
      }
      found.line.receipt = {
        token: randomBytes(16).toString("hex"),
        fileName: safeFileName(file.name, "receipt"),
        type: file.type,
        bytes: file.bytes,
      };
      sendJson(context.response, 200, lineRecord(found.line));
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/hrm/expense-claim-lines/:lineId/receipt",
    handler: signedIn((context) => {
      const found = editableLine(idParam(context, "lineId"), context.response);
      if (!found) return;
      found.line.receipt = null;
      sendJson(context.response, 200, lineRecord(found.line));
    }),
  },
  {
    // A receipt's address is unguessable, so that it opens in a browser that holds no token.
    method: "GET",
    path: "/files/hr-receipts/:token/:name",
    handler: ({ params, response }) => {
      const line = hr.claimLines.find((entry) => entry.receipt?.token === params.token);
      if (!line?.receipt) return sendError(response, 404, "Receipt not found.");
      response.writeHead(200, {
        "Content-Type": line.receipt.type,
        "Content-Length": line.receipt.bytes.length,
        "Content-Disposition": `inline; filename="${line.receipt.fileName}"`,
        "X-Content-Type-Options": "nosniff",
        "Cache-Control": "private, no-store",
      });
      response.end(line.receipt.bytes);
    },
  },
  {
    method: "POST",
    path: "/api/v1/hrm/expense-claims/:id/transition",
    handler: signedIn(async (context) => {
      const claim = findClaim(idParam(context));
      if (!claim) return sendError(context.response, 404, "Expense claim not found.");
      const { action } = await readBody(context.request, transitionBody, { status: 422 });
      const transition = transitions[action];
      if (!transition) return sendError(context.response, 422, "Unknown action.");
      if (!transition.from.includes(claim.status)) {
        return sendError(context.response, 409, `A ${claim.status} claim cannot be moved that way.`);
      }
      if (action === "submit") {
        if (linesOf(claim.id).length === 0) {
          return sendError(context.response, 422, "Add at least one receipt line before submitting.");
        }
        claim.submittedOn = todayIso();
      }
      if (action === "approve") {
        // Only lines with an expense account have anywhere to post.
        const posting = linesOf(claim.id).some((line) => line.ledgerAccountId !== null);
        claim.journalId = posting ? nextId() : null;
      }
      if (action === "reimburse") {
        claim.reimbursementJournalId = claim.journalId !== null && hr.payoutAccountMapped ? nextId() : null;
      }
      if (action === "return-to-draft") {
        claim.submittedOn = null;
        claim.journalId = null;
      }
      claim.status = transition.to;
      sendJson(context.response, 200, claimRecord(claim));
    }),
  },
];
