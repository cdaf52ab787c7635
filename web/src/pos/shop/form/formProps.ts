import type { StoreOptions, StoreRecord } from "../api/stores";
import type { StoreFormValues } from "../model/storeForm";

/** What every tab of the store form gets: the values, a way to change them, and the store's facts. */
export type StoreTabProps = {
  values: StoreFormValues;
  update: (change: (current: StoreFormValues) => StoreFormValues) => void;
  options: StoreOptions;
  /** The saved store; null until it exists. */
  storeId: string | null;
  record: StoreRecord | null;
};
