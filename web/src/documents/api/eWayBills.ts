// Requests of the e-way bill dialog: the invoice's transport trips, the portal's reply, removal.

import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { recordKey, recordRoot } from "../../foundation/api/recordKeys";

const encode = encodeURIComponent;
const text = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? "" : String(value)));

const tripSchema = z.object({
  id: z.union([z.string(), z.number()]).transform(String),
  vehicleNo: text,
  transporterName: text,
  transporterId: text,
  transDistance: z.number().nullish().catch(null),
  ewbNo: text,
  ewbValidUpto: text,
  validity: text,
});
export type EWayBillTrip = z.output<typeof tripSchema>;

const requirementSchema = z.object({
  status: text,
  consignmentValue: z.union([z.number(), z.string()]).nullish(),
  threshold: z.union([z.number(), z.string()]).nullish(),
});
export type EWayBillRequirement = z.output<typeof requirementSchema>;

const tripsSchema = z.object({
  eWayBills: z.array(tripSchema).catch([]),
  requirement: requirementSchema.nullish().catch(null),
});

/** What a saved trip sends; empty texts stay empty, the distance is a number or null. */
export type EWayBillTripBody = {
  subSupplyType: string;
  docType: string;
  transMode: string;
  vehicleNo: string;
  vehicleType: string;
  transporterId: string;
  transporterName: string;
  transDocNo: string;
  transDocDate: string;
  transDistance: number | null;
};

export const eWayBillKeys = {
  trips: (type: string, id: string) => recordKey("documents", id, "e-way-bills", type),
};

export function eWayBillTripsQuery(type: string, id: string) {
  return queryOptions({
    queryKey: eWayBillKeys.trips(type, id),
    queryFn: () =>
      getJson(`/api/v1/documents/${encode(id)}/e-way-bills?documentType=${encode(type)}`, tripsSchema),
    retry: false,
  });
}

async function send(method: string, path: string, body?: unknown): Promise<void> {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response);
}

export function useSaveEWayBillTrip(type: string, id: string) {
  return useInvalidatingMutation({
    mutationFn: (body: EWayBillTripBody) =>
      send("POST", `/api/v1/documents/${encode(id)}/e-way-bills?documentType=${encode(type)}`, body),
    invalidates: () => [recordRoot("documents", id)],
  });
}

export function useSaveEWayBillReply(id: string) {
  return useInvalidatingMutation({
    mutationFn: ({
      tripId,
      ...body
    }: {
      tripId: string;
      ewbNo: string | null;
      ewbValidUpto: string | null;
    }) => send("PUT", `/api/v1/e-way-bills/${encode(tripId)}`, body),
    invalidates: () => [recordRoot("documents", id)],
  });
}

export function useRemoveEWayBillTrip(id: string) {
  return useInvalidatingMutation({
    mutationFn: (tripId: string) => send("DELETE", `/api/v1/e-way-bills/${encode(tripId)}/delete`),
    invalidates: () => [recordRoot("documents", id)],
  });
}

/** The file paths of the two GST downloads and their fallback names. */
export function gstFilingFile(kind: "e-invoice" | "e-way-bill", id: string, number: string | null) {
  const prefix = kind === "e-invoice" ? "einvoice-" : "ewaybill-";
  return { path: `/api/v1/documents/${encode(id)}/${kind}`, fallbackName: `${prefix}${number || id}.json` };
}
