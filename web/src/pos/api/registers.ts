import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const amount = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? null : Number(value)));

export const registerKindSchema = z.object({
  value: z.string(),
  defaults: z.record(z.string(), z.unknown()).catch({}),
  sections: z.array(z.string()).catch([]),
});

export const openShiftSchema = z.object({
  openedOn: text,
  openingFloat: amount,
  total: amount,
  receipts: z.number().catch(0),
  signedIn: z.array(z.string()).catch([]),
  currency: text,
});

export const registerSchema = z.object({
  id,
  name: z.string().catch(""),
  code: z.string().catch(""),
  kind: text,
  deviceCount: z.number().catch(0),
  hasOpenShift: z.boolean().catch(false),
  openShift: openShiftSchema.nullish().transform((value) => value ?? null),
});
export type PosRegisterRow = z.infer<typeof registerSchema>;

const registersAnswer = z.object({
  registers: z.array(registerSchema),
  kinds: z.array(registerKindSchema).catch([]),
});

export const deviceSchema = z.object({
  id,
  label: text,
  deviceNumber: z.number().catch(0),
  pending: z.boolean().catch(false),
  pairingCodeExpiresOn: text,
  lastSeenOn: text,
  revokedOn: text,
});
export type RegisterDevice = z.infer<typeof deviceSchema>;

const option = z.object({ value: id, label: z.string().catch("") });

export const registerSettingsAnswer = z.object({
  register: z.object({ name: z.string().catch(""), code: z.string().catch(""), kind: text }),
  settings: z.record(z.string(), z.unknown()),
  options: z.object({
    kinds: z.array(registerKindSchema).catch([]),
    priceLists: z.array(option.extend({ currency: text })).catch([]),
    warehouses: z.array(option).catch([]),
    catalogs: z.array(option).catch([]),
    categories: z.array(option).catch([]),
    inventoryEnabled: z.boolean().catch(false),
    cardTerminalExtensions: z.array(option).catch([]),
  }),
});
export type RegisterSettingsAnswer = z.infer<typeof registerSettingsAnswer>;

export const cardTerminalSchema = z.object({ id, label: z.string().catch(""), status: text });
export type CardTerminalOption = z.infer<typeof cardTerminalSchema>;

export const posKeys = {
  registers: ["pos-registers"] as const,
  devices: (registerId: string) => ["pos-devices", registerId] as const,
  settings: (registerId: string) => ["pos-register-settings", registerId] as const,
  cardTerminals: (extensionId: string) => ["pos-card-terminals", extensionId] as const,
  cashiers: ["pos-cashiers"] as const,
};

const segment = (value: string) => encodeURIComponent(value);

export const registersQuery = () =>
  queryOptions({
    queryKey: posKeys.registers,
    queryFn: () => getJson("/api/v1/pos/registers", registersAnswer),
  });

export const devicesQuery = (registerId: string) =>
  queryOptions({
    queryKey: posKeys.devices(registerId),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/pos/registers/${segment(registerId)}/devices`,
          z.object({ devices: z.array(deviceSchema) }),
        )
      ).devices,
  });

export const registerSettingsQuery = (registerId: string) =>
  queryOptions({
    queryKey: posKeys.settings(registerId),
    queryFn: () => getJson(`/api/v1/pos/registers/${segment(registerId)}/settings`, registerSettingsAnswer),
  });

export const cardTerminalsQuery = (extensionId: string) =>
  queryOptions({
    queryKey: posKeys.cardTerminals(extensionId),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/pos/card-terminals/${segment(extensionId)}`,
          z.object({ terminals: z.array(cardTerminalSchema) }),
        )
      ).terminals,
    retry: false,
  });

const anything = z.unknown();

async function post(path: string): Promise<void> {
  const response = await sendJson("POST", path, {});
  if (!response.ok) throw await readApiError(response);
}

export type RegisterBody = { name: string; code: string; kind?: string };

/** Creates a register (no id, with its kind) or renames one (name and code only). */
export function useSaveRegister() {
  return useInvalidatingMutation({
    mutationFn: ({ registerId, body }: { registerId: string | null; body: RegisterBody }) =>
      registerId === null
        ? writeJson("POST", "/api/v1/pos/registers", body, anything)
        : writeJson(
            "PUT",
            `/api/v1/pos/registers/${segment(registerId)}`,
            { name: body.name, code: body.code },
            anything,
          ),
    invalidates: () => [posKeys.registers],
  });
}

export function useArchiveRegister() {
  return useInvalidatingMutation({
    mutationFn: async (registerId: string) => {
      const response = await sendJson("DELETE", `/api/v1/pos/registers/${segment(registerId)}`);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [posKeys.registers],
  });
}

export const pairedDeviceSchema = z.object({
  secret: z.string().min(1),
  registerCode: z.string().min(1),
  device: z.object({ label: text }).catch({ label: null }),
});
export type PairedDevice = z.infer<typeof pairedDeviceSchema>;

/** Pairs this browser to the register; the answer is the device credential. */
export function pairThisDevice(registerId: string, label: string | null): Promise<PairedDevice> {
  return writeJson(
    "POST",
    `/api/v1/pos/registers/${segment(registerId)}/devices`,
    { label },
    pairedDeviceSchema,
  );
}

const pairingCodeSchema = z.object({ code: z.string().min(1), expiresOn: text });
export type PairingCode = z.infer<typeof pairingCodeSchema>;

export function issuePairingCode(registerId: string): Promise<PairingCode> {
  return writeJson(
    "POST",
    `/api/v1/pos/registers/${segment(registerId)}/pairing-codes`,
    {},
    pairingCodeSchema,
  );
}

export function useIssuePairingCode() {
  return useInvalidatingMutation({
    mutationFn: (registerId: string) => issuePairingCode(registerId),
    invalidates: (_code, registerId) => [posKeys.devices(registerId)],
  });
}

/** Revokes a device or cancels its waiting code. */
export function useRevokeDevice(registerId: string) {
  return useInvalidatingMutation({
    mutationFn: (deviceId: string) => post(`/api/v1/pos/devices/${segment(deviceId)}/revoke`),
    invalidates: () => [posKeys.devices(registerId)],
  });
}

export function useSaveRegisterSettings(registerId: string) {
  return useInvalidatingMutation({
    mutationFn: (body: Record<string, unknown>) =>
      writeJson("PUT", `/api/v1/pos/registers/${segment(registerId)}/settings`, body, registerSettingsAnswer),
    invalidates: () => [posKeys.registers],
  });
}
