import { queryOptions, useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef, useState } from "react";
import { z } from "zod";
import { getJson, writeJson } from "../../api/json";

const keyList = z.array(z.string()).catch([]);

export const dashboardLayoutSchema = z.object({
  order: keyList.default([]),
  hidden: keyList.default([]),
  available: keyList.default([]),
});

export type DashboardLayout = z.infer<typeof dashboardLayoutSchema>;

export const dashboardLayoutSaveDelayMs = 600;

export const dashboardLayoutKeys = {
  layout: (id: string) => ["dashboard-layout", id] as const,
};

const layoutPath = (id: string) => `/api/v1/dashboard/${encodeURIComponent(id)}/layout`;
const storageKey = (id: string) => `dashboard_layout_${id}`;

/** The copy kept on this device; unreadable storage counts as none. */
export function readLocalLayout(id: string): DashboardLayout | null {
  try {
    const text = localStorage.getItem(storageKey(id));
    if (text === null) return null;
    const parsed: unknown = JSON.parse(text);
    if (typeof parsed !== "object" || parsed === null) return null;
    return dashboardLayoutSchema.parse(parsed);
  } catch {
    return null;
  }
}

function writeLocalLayout(id: string, layout: DashboardLayout): void {
  try {
    localStorage.setItem(storageKey(id), JSON.stringify(layout));
  } catch {
    // A full or blocked storage only loses the device copy.
  }
}

const fetchLayout = (id: string) => getJson(layoutPath(id), dashboardLayoutSchema);

const saveLayout = (id: string, layout: DashboardLayout) =>
  writeJson("PUT", layoutPath(id), { order: layout.order, hidden: layout.hidden }, dashboardLayoutSchema);

export const dashboardLayoutQuery = (id: string, initial: DashboardLayout | null) =>
  queryOptions({
    queryKey: dashboardLayoutKeys.layout(id),
    queryFn: () => fetchLayout(id),
    ...(initial ? { initialData: initial, initialDataUpdatedAt: 0 } : {}),
  });

const emptyLayout: DashboardLayout = { order: [], hidden: [], available: [] };

/** Swaps the key with its neighbour; a key not in the order, or already at that end, changes nothing. */
export function moveKey(layout: DashboardLayout, key: string, step: -1 | 1): DashboardLayout {
  const index = layout.order.indexOf(key);
  const target = index + step;
  if (index < 0 || target < 0 || target >= layout.order.length) return layout;
  const order = [...layout.order];
  [order[index], order[target]] = [order[target] as string, key];
  return { ...layout, order };
}

export function toggleHiddenKey(layout: DashboardLayout, key: string): DashboardLayout {
  const hidden = layout.hidden.includes(key)
    ? layout.hidden.filter((entry) => entry !== key)
    : [...layout.hidden, key];
  return { ...layout, hidden };
}

/**
 * A dashboard's section order and hidden sections: kept on the device at once and
 * sent to the service 600 ms after the last change, so a run of changes sends one save.
 */
export function useDashboardLayout(id: string) {
  const queryClient = useQueryClient();
  const [local] = useState(() => readLocalLayout(id));
  const query = useQuery(dashboardLayoutQuery(id, local));
  const [unsaved, setUnsaved] = useState<DashboardLayout | null>(null);
  const [isSaving, setIsSaving] = useState(false);
  const layout = unsaved ?? query.data ?? local ?? emptyLayout;
  // The unsaved layout as of the last change, ahead of the next render.
  const pending = useRef<DashboardLayout | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(
    () => () => {
      if (timer.current !== null) clearTimeout(timer.current);
    },
    [],
  );

  const change = useCallback(
    (update: (current: DashboardLayout) => DashboardLayout) => {
      const base =
        pending.current ??
        queryClient.getQueryData<DashboardLayout>(dashboardLayoutKeys.layout(id)) ??
        local ??
        emptyLayout;
      const next = update(base);
      if (next === base) return;
      pending.current = next;
      setUnsaved(next);
      writeLocalLayout(id, next);
      setIsSaving(true);
      if (timer.current !== null) clearTimeout(timer.current);
      timer.current = setTimeout(() => {
        timer.current = null;
        const sent = next;
        saveLayout(id, sent)
          .then((stored) => {
            queryClient.setQueryData(dashboardLayoutKeys.layout(id), stored);
            writeLocalLayout(id, stored);
            // A change made while the save ran stays unsaved; its own timer sends it.
            if (pending.current === sent) {
              pending.current = null;
              setUnsaved(null);
            }
          })
          .catch(() => {
            // The change stays on this device, unsaved.
          })
          .finally(() => setIsSaving(timer.current !== null));
      }, dashboardLayoutSaveDelayMs);
    },
    [id, queryClient, local],
  );

  return {
    layout,
    isLoading: query.isLoading,
    visibleOrder: layout.order.filter((key) => !layout.hidden.includes(key)),
    isHidden: (key: string) => layout.hidden.includes(key),
    moveUp: (key: string) => change((current) => moveKey(current, key, -1)),
    moveDown: (key: string) => change((current) => moveKey(current, key, 1)),
    toggleHidden: (key: string) => change((current) => toggleHiddenKey(current, key)),
    isSaving,
  };
}
