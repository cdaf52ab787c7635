import {
  connectorRunSeed,
  inboundLogSeed,
  integrationInfo,
  peppolLogSeed,
  seedConnector,
  type Connector,
  type InboundLog,
} from "./integrationSeed.js";

// The integrations' state, per company: which are switched on, their
// connectors, the sign-ins under way at a provider and the logs.

export const connectors = new Map<string, Connector>();
/** Integrations switched on, per company (apps follow the company's modules). */
export const activeIntegrations = new Map<number, Set<string>>();
export const oauthStates = new Map<string, { companyId: number; type: string; origin: string }>();
export const logs: Array<Record<string, unknown>> = [];
export const inboundLogs: InboundLog[] = [];
export const peppolRegistered = new Set<number>();
export const peppolLogs: Array<Record<string, unknown>> = [];
export const movedCompanies = new Set<number>();

export function resetIntegrations(): void {
  connectors.clear();
  activeIntegrations.clear();
  activeIntegrations.set(1, new Set(["woo_commerce", "quickbooks", "pipedrive", "peppol"]));
  oauthStates.clear();
  logs.splice(0, logs.length, ...connectorRunSeed());
  inboundLogs.splice(0, inboundLogs.length, ...inboundLogSeed());
  peppolRegistered.clear();
  peppolRegistered.add(1);
  peppolLogs.splice(0, peppolLogs.length, ...peppolLogSeed());
  movedCompanies.clear();
}
resetIntegrations();

export function connectorOf(companyId: number, type: string): Connector | null {
  if (!integrationInfo.some((info) => info.key === type)) return null;
  const key = `${String(companyId)}:${type}`;
  let connector = connectors.get(key);
  if (!connector) {
    connector = seedConnector(type);
    connector.isActive = activeIntegrations.get(companyId)?.has(type) ?? false;
    connectors.set(key, connector);
  }
  return connector;
}

export function setIntegrationActive(companyId: number, type: string, on: boolean): void {
  const set = activeIntegrations.get(companyId) ?? new Set<string>();
  if (on) set.add(type);
  else set.delete(type);
  activeIntegrations.set(companyId, set);
  const connector = connectors.get(`${String(companyId)}:${type}`);
  if (connector) connector.isActive = on;
}
