import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../../foundation/format/DateInput";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";

export type PaymentFilters = { partyId?: string; fromDate?: string; toDate?: string };

type PaymentFilterBarProps = {
  /** Customers or suppliers to narrow the list to. */
  parties: { id: string; name: string }[];
  allLabel: string;
  /** Whether the from- and to-date fields are offered. */
  withDates: boolean;
  applied: PaymentFilters;
  onApply: (filters: PaymentFilters) => void;
};

const orUndefined = (value: string | undefined) => (value ? value : undefined);

/** The list's filter: a customer or supplier and, for customer payments, a date range; "×" clears them. */
export function PaymentFilterBar({ parties, allLabel, withDates, applied, onApply }: PaymentFilterBarProps) {
  const { t } = useTranslation();
  const [draft, setDraft] = useState<PaymentFilters>(applied);
  const active = Boolean(applied.partyId || applied.fromDate || applied.toDate);
  return (
    <div className="d-flex flex-wrap align-items-center gap-2">
      <NativeSelect
        className="form-select-sm w-auto"
        aria-label={allLabel}
        placeholder={allLabel}
        value={draft.partyId ?? ""}
        options={parties.map((party) => ({ value: party.id, label: party.name }))}
        onChange={(partyId) => setDraft((previous) => ({ ...previous, partyId }))}
      />
      {withDates ? (
        <>
          <div style={{ width: "9.5rem" }}>
            <DateInput
              aria-label={t("label.from_date", "From date")}
              value={draft.fromDate ?? ""}
              onChange={(fromDate) => setDraft((previous) => ({ ...previous, fromDate }))}
            />
          </div>
          <div style={{ width: "9.5rem" }}>
            <DateInput
              aria-label={t("label.to_date", "To date")}
              value={draft.toDate ?? ""}
              onChange={(toDate) => setDraft((previous) => ({ ...previous, toDate }))}
            />
          </div>
        </>
      ) : null}
      <button
        type="button"
        className="btn btn-sm btn-outline-secondary"
        onClick={() =>
          onApply({
            partyId: orUndefined(draft.partyId),
            fromDate: withDates ? orUndefined(draft.fromDate) : undefined,
            toDate: withDates ? orUndefined(draft.toDate) : undefined,
          })
        }
      >
        {t("label.filter", "Filter")}
      </button>
      {active ? (
        <button
          type="button"
          className="btn btn-sm btn-link text-body-secondary"
          aria-label={t("label.clear_filter", "Clear filter")}
          title={t("label.clear_filter", "Clear filter")}
          onClick={() => {
            setDraft({});
            onApply({});
          }}
        >
          ×
        </button>
      ) : null}
    </div>
  );
}
