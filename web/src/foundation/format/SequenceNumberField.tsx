import { useCallback, useEffect, useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";
import { z } from "zod";
import { getJson } from "../api/json";

const sequenceListSchema = z.object({
  rows: z
    .array(
      z.object({
        id: z.union([z.number(), z.string()]),
        name: z.string().nullish(),
        sequenceType: z.string(),
      }),
    )
    .optional(),
});
const nextNumberSchema = z.object({
  number: z.string().optional(),
  value: z.number().optional(),
  baseNext: z.number().optional(),
  sequenceId: z.union([z.number(), z.string()]).optional(),
});
type NextNumber = z.output<typeof nextNumberSchema>;

export type SequenceNumberFieldProps = {
  type: string;
  fallback?: string;
  value: string;
  onChange: (number: string, manual: boolean) => void;
  label?: string;
  disabled?: boolean;
  keepValue?: boolean;
};

/** The last run of digits before any non-digit tail: "INV-2026-0042a" → 42. */
export function trailingNumber(text: string): number | null {
  const match = /(\d+)\D*$/.exec(text);
  return match ? Number(match[1]) : null;
}

function nextNumberPath(query: Record<string, string | number | null | undefined>): string {
  const params = new URLSearchParams();
  for (const [key, value] of Object.entries(query)) {
    if (value !== null && value !== undefined && value !== "") params.set(key, String(value));
  }
  const text = params.toString();
  return text ? `/api/v1/sequence-numbers/next?${text}` : "/api/v1/sequence-numbers/next";
}

/** The number field of a record header, fed by the company's number sequences. */
export function SequenceNumberField({
  type,
  fallback,
  value,
  onChange,
  label = "Number",
  disabled = false,
  keepValue = false,
}: SequenceNumberFieldProps) {
  const { t } = useTranslation();
  const [sequences, setSequences] = useState<Array<{ id: string; name: string }>>([]);
  const [sequenceId, setSequenceId] = useState<string | null>(null);
  const [defaultSequenceId, setDefaultSequenceId] = useState<string | null>(null);
  const [counter, setCounter] = useState<number | null>(() => (keepValue ? trailingNumber(value) : null));
  const [baseNext, setBaseNext] = useState<number | null>(null);
  // The field is busy until the first number for the current type has been answered.
  const requestKey = `${type}|${fallback ?? ""}`;
  const [answeredKey, setAnsweredKey] = useState<string | null>(null);
  const busy = !keepValue && answeredKey !== requestKey;

  const apply = useCallback(
    (answer: NextNumber, manual: boolean) => {
      if (answer.value !== undefined) setCounter(answer.value);
      if (answer.baseNext !== undefined) setBaseNext(answer.baseNext);
      if (answer.sequenceId !== undefined) setSequenceId(String(answer.sequenceId));
      if (answer.number !== undefined) onChange(answer.number, manual);
    },
    [onChange],
  );

  useEffect(() => {
    let active = true;
    getJson("/api/v1/sequence-numbers", sequenceListSchema)
      .then((answer) => {
        if (!active) return;
        setSequences(
          (answer.rows ?? [])
            .filter((row) => row.sequenceType === type || row.sequenceType === fallback)
            .map((row) => ({ id: String(row.id), name: row.name || "—" })),
        );
      })
      .catch(() => undefined);
    if (!keepValue) {
      getJson(nextNumberPath({ type, fallback }), nextNumberSchema)
        .then((answer) => {
          if (!active) return;
          if (answer.sequenceId !== undefined) setDefaultSequenceId(String(answer.sequenceId));
          apply(answer, false);
        })
        .catch(() => undefined)
        .finally(() => {
          if (active) setAnsweredKey(requestKey);
        });
    }
    return () => {
      active = false;
    };
    // Only a change of the sequence type asks again; `apply` follows the caller's callback.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [type, fallback, keepValue, requestKey]);

  const step = (direction: -1 | 1) => {
    const from = counter ?? baseNext;
    if (from === null) return;
    const target = Math.max(1, from + direction);
    getJson(nextNumberPath({ type, fallback, sequenceId, value: target }), nextNumberSchema)
      .then((answer) => apply(answer, target !== baseNext))
      .catch(() => undefined);
  };

  const chooseSequence = (id: string) => {
    setSequenceId(id);
    getJson(nextNumberPath({ type, fallback, sequenceId: id }), nextNumberSchema)
      .then((answer) => apply(answer, id !== "" && id !== defaultSequenceId))
      .catch(() => undefined);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "ArrowUp" || event.key === "ArrowDown") {
      event.preventDefault();
      step(event.key === "ArrowUp" ? 1 : -1);
    }
  };

  const previousLabel = t("label.previous_number", { defaultValue: "Previous number" });
  const nextLabel = t("label.next_number", { defaultValue: "Next number" });
  return (
    <div className="sequence-number-field d-flex align-items-center gap-1">
      <button
        type="button"
        className="btn qv-seq-step"
        title={previousLabel}
        aria-label={previousLabel}
        disabled={busy || disabled}
        onClick={() => step(-1)}
      >
        <i className="fas fa-chevron-left" aria-hidden="true" />
      </button>
      <input
        type="text"
        className="form-control text-center fw-semibold"
        aria-label={label}
        title={label}
        value={value}
        disabled={disabled}
        onKeyDown={onKeyDown}
        onChange={(event) => {
          onChange(event.target.value, true);
          if (keepValue) setCounter(trailingNumber(event.target.value));
        }}
      />
      <button
        type="button"
        className="btn qv-seq-step"
        title={nextLabel}
        aria-label={nextLabel}
        disabled={busy || disabled}
        onClick={() => step(1)}
      >
        <i className="fas fa-chevron-right" aria-hidden="true" />
      </button>
      {sequences.length > 1 && (
        <select
          className="form-select form-select-sm w-auto"
          title={t("label.sequence", { defaultValue: "Sequence" })}
          aria-label={t("label.sequence", { defaultValue: "Sequence" })}
          value={sequenceId ?? ""}
          disabled={disabled}
          onChange={(event) => chooseSequence(event.target.value)}
        >
          {sequences.map((sequence) => (
            <option key={sequence.id} value={sequence.id}>
              {sequence.name}
            </option>
          ))}
        </select>
      )}
    </div>
  );
}
