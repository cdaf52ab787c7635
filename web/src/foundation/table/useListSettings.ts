import { useQuery, useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useMemo, useState, useSyncExternalStore } from "react";
import { apiFetch } from "../api/apiFetch";
import type { StoredColumn } from "./columns";
import {
  defaultListSettings,
  listSettingsPath,
  readLocalListSettings,
  writeLocalListSettings,
  type ListSettings,
} from "./listSettings";
import { fetchListSettings, listSettingsQueryKey } from "./listSettingsQuery";
import { ListSettingsSaver } from "./listSettingsSaver";

// One saver per list key for the running client, so that a list that unmounts and
// mounts again sees its own waiting or unconfirmed change.
const savers = new Map<string, ListSettingsSaver<ListSettings>>();

function saverFor(key: string, client: QueryClient): ListSettingsSaver<ListSettings> {
  let saver = savers.get(key);
  if (!saver) {
    saver = new ListSettingsSaver<ListSettings>(async (record, { leaving }) => {
      const response = await apiFetch(listSettingsPath(key), {
        method: "PUT",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify(record),
        // A write sent while the page goes away must outlive it.
        keepalive: leaving,
      });
      if (!response.ok) return false;
      client.setQueryData(listSettingsQueryKey(key), record);
      return true;
    });
    savers.set(key, saver);
  }
  return saver;
}

const idleSaver = new ListSettingsSaver<ListSettings>(async () => true);

export type UseListSettings = {
  settings: ListSettings;
  isLoading: boolean;
  setColumns: (columns: StoredColumn[]) => void;
  setShowTotals: (show: boolean) => void;
  saveFilter: (name: string, filters: unknown) => void;
  removeFilter: (name: string) => void;
  isSaving: boolean;
};

/** A list's settings: the local copy first, then the service's record, written back 600 ms after the last change. */
export function useListSettings(key: string | null | undefined): UseListSettings {
  const listKey = key ?? "";
  const enabled = listKey !== "";
  const client = useQueryClient();
  const localCopy = useMemo(() => (enabled ? readLocalListSettings(listKey) : null), [enabled, listKey]);
  const saver = enabled ? saverFor(listKey, client) : idleSaver;

  // The user's own edits of this mount; shown while the service has not confirmed them.
  const [edited, setEdited] = useState<{ key: string; settings: ListSettings } | null>(null);

  const query = useQuery({
    queryKey: listSettingsQueryKey(listKey),
    queryFn: () => fetchListSettings(listKey),
    enabled,
    initialData: localCopy ?? undefined,
    initialDataUpdatedAt: localCopy ? () => Date.now() : undefined,
  });

  useSyncExternalStore(
    (listener) => saver.subscribe(listener),
    () => saver.version,
  );
  const ownEdit = edited?.key === listKey ? edited.settings : null;
  const settings = saver.hasUnconfirmedChange
    ? (ownEdit ?? localCopy ?? query.data ?? defaultListSettings())
    : (query.data ?? localCopy ?? defaultListSettings());

  useEffect(() => {
    if (!enabled) return undefined;
    const leave = () => saver.flush();
    window.addEventListener("pagehide", leave);
    return () => {
      window.removeEventListener("pagehide", leave);
      saver.flush();
    };
  }, [enabled, saver]);

  const change = useCallback(
    (build: (current: ListSettings) => ListSettings) => {
      if (!enabled) return;
      const next = build(settings);
      setEdited({ key: listKey, settings: next });
      writeLocalListSettings(listKey, next);
      saver.schedule(next);
    },
    [enabled, listKey, saver, settings],
  );

  return {
    settings,
    isLoading: enabled && query.isLoading,
    isSaving: saver.isSaving,
    setColumns: useCallback((columns) => change((record) => ({ ...record, columns })), [change]),
    setShowTotals: useCallback((show) => change((record) => ({ ...record, showTotals: show })), [change]),
    saveFilter: useCallback(
      (name, filters) =>
        change((record) => ({ ...record, savedFilters: { ...record.savedFilters, [name]: filters } })),
      [change],
    ),
    removeFilter: useCallback(
      (name) =>
        change((record) => ({
          ...record,
          savedFilters: Object.fromEntries(
            Object.entries(record.savedFilters).filter(([saved]) => saved !== name),
          ),
        })),
      [change],
    ),
  };
}
