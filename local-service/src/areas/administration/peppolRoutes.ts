import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { adminSession } from "../users/store.js";
import { createDraft, productLine, writeDraft } from "../documents/store.js";
import { inboundLogs, peppolLogs, peppolRegistered } from "./integrationStore.js";

// The e-invoicing network: the company's registration, the parties it looks up
// and the reports of what it sent and received.

const lookupBody = z.object({ peppolId: textField, name: textField, countryCode: textField });

export const peppolRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/report/peppol-inbound",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const own = inboundLogs.filter((log) => log.companyId === session.company.id);
      const ours = session.company.id === 1;
      sendJson(context.response, 200, {
        kpis: {
          received30d: ours ? 28 : 0,
          prevReceived30d: ours ? 24 : 0,
          error30d: own.filter((log) => log.transactionStatus === "error").length,
          queued30d: own.filter((log) => log.transactionStatus === "in_progress").length,
          received7d: ours ? 6 : 0,
          receivedToday: ours ? 1 : 0,
          uniqueSuppliers30d: new Set(own.map((log) => log.supplierId).filter((id) => id !== null)).size,
        },
        successRate30d: ours ? 96.4 : 0,
        successRateDelta: ours ? -2.345 : 0,
        totalUniqueSenders: new Set(own.map((log) => log.senderId)).size,
        receivedAmount30d: ours ? 18250.4 : 0,
        peppolCredits: ours ? 312 : null,
        logs: own.map(({ companyId: _company, content, ...log }) => ({ ...log, hasData: content !== null })),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/report/peppol-inbound/:id/create-purchase",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const log = inboundLogs.find(
        (entry) => entry.id === Number(context.params.id) && entry.companyId === session.company.id,
      );
      if (!log) {
        sendError(context.response, 404, "This received e-invoice does not exist.");
        return;
      }
      if (log.documentId !== null) {
        sendError(context.response, 409, "A purchase was already made from this e-invoice.");
        return;
      }
      if (log.content === null || log.supplierId === null) {
        sendError(
          context.response,
          422,
          "This e-invoice arrived without its content, so no purchase can be made from it.",
        );
        return;
      }
      const draft = createDraft("purchase", new Date().toISOString().slice(0, 10));
      writeDraft(draft, {
        documentNumber: log.content.number,
        accountId: log.supplierId,
        currency: "EUR",
        dateDocument: draft.dateDocument,
        fields: {},
        lines: [
          productLine({
            description: log.content.description,
            priceUnit: log.content.amount.toFixed(2),
            taxCodeId: "21",
          }),
        ],
      });
      log.documentId = draft.id;
      sendJson(context.response, 200, { id: draft.id });
    },
  },
  {
    method: "GET",
    path: "/api/v1/report/peppol-outbound",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const action = context.url.searchParams.get("action") ?? "";
      const own = peppolLogs.filter((log) => log.companyId === session.company.id);
      const ours = session.company.id === 1;
      sendJson(context.response, 200, {
        kpis: {
          sent30d: ours ? 40 : 0,
          prevSent30d: ours ? 31 : 0,
          error30d: own.filter((log) => log.transactionStatus === "error").length,
          sent7d: ours ? 9 : 0,
          sentToday: ours ? 2 : 0,
          uniqueReceivers30d: new Set(own.map((log) => log.receiverId)).size,
          avgSeconds: ours ? 96 : 0,
        },
        successRate30d: ours ? 97.5 : 0,
        successRateDelta: ours ? 1.2 : 0,
        invoicedCustomersCount: new Set(own.map((log) => log.customerName)).size,
        sentAmount30d: ours ? 52310 : 0,
        peppolCredits: ours ? 312 : null,
        actions: [...new Set(own.map((log) => String(log.action)))],
        logs: own
          .filter((log) => action === "" || log.action === action)
          .map(({ companyId: _company, ...log }) => log),
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/peppol-dashboard",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const action = context.url.searchParams.get("action") ?? "";
      const own = peppolLogs.filter((log) => log.companyId === session.company.id);
      const kpi =
        session.company.id === 1
          ? {
              sent30d: 40,
              prevSent30d: 31,
              completed30d: 39,
              error30d: 1,
              sent7d: 9,
              sentToday: 2,
              uniqueReceivers30d: 14,
              avgSeconds: 96,
            }
          : {
              sent30d: 0,
              prevSent30d: 0,
              completed30d: 0,
              error30d: 0,
              sent7d: 0,
              sentToday: 0,
              uniqueReceivers30d: 0,
              avgSeconds: 0,
            };
      sendJson(context.response, 200, {
        kpi,
        logs: own
          .filter((log) => action === "" || log.action === action)
          .map(({ companyId: _companyId, ...log }) => log),
        actions: [...new Set(own.map((log) => String(log.action)))],
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/peppol-dashboard/register-company",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      if (peppolRegistered.has(session.company.id))
        return sendError(context.response, 409, "The company is already a participant.");
      peppolRegistered.add(session.company.id);
      sendJson(context.response, 200, { msg: "The company is registered as a participant." });
    },
  },
  {
    method: "POST",
    path: "/api/v1/peppol-dashboard/deregister-company",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      if (!peppolRegistered.delete(session.company.id))
        return sendError(context.response, 409, "The company is not a participant.");
      sendJson(context.response, 200, { msg: "The company is no longer a participant." });
    },
  },
  {
    method: "POST",
    path: "/api/v1/peppol-dashboard/lookup-company",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const body = await readBody(context.request, lookupBody, { status: 422 });
      const peppolId = body.peppolId || "0106:12345678";
      sendJson(context.response, 200, {
        msg: "Participant found.",
        data: {
          participantId: peppolId,
          name: session.company.name,
          registered: peppolRegistered.has(session.company.id),
          documentTypes: ["invoice", "creditNote"],
        },
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/peppol-dashboard/lookup-party",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const body = await readBody(context.request, lookupBody, { status: 422 });
      if (body.peppolId.trim() === "") return sendError(context.response, 422, "Enter the Peppol ID.");
      if (!/^\d{4}:\S+$/.test(body.peppolId.trim()))
        return sendError(context.response, 404, "No participant with this Peppol ID.");
      sendJson(context.response, 200, {
        msg: "Participant found.",
        data: {
          participantId: body.peppolId.trim(),
          name: body.name || "Brightwater BV",
          countryCode: body.countryCode || "NL",
        },
      });
    },
  },
];
