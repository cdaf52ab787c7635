import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import CreatableSelect from "react-select/creatable";
import { classNames } from "../../foundation/ui/Button";
import { fetchHsnCodes, hsnKeys } from "./api/hsnCodes";
import { markHsnDirectoryUnavailable } from "./hsnDirectory";
import { searchHsnDirectory, type HsnEntry } from "./hsnSearch";
import { useHsnDirectory } from "./useHsnDirectory";

export type HsnCodePickerProps = {
  value: string;
  onChange: (code: string) => void;
  isInvalid?: boolean;
  id?: string;
  compact?: boolean;
  /** The field's name for assistive technology where no label element names it (as in a table cell). */
  ariaLabel?: string;
};

type HsnOption = { value: string; label: string; description: string; kind: HsnEntry["kind"] | null };

const optionLimit = 20;
const optionsStaleTime = 3_600_000;

const toOption = (entry: Pick<HsnEntry, "code" | "description" | "kind">): HsnOption => ({
  value: entry.code,
  label: entry.code,
  description: entry.description,
  kind: entry.kind,
});

/** The options for a text: the loaded directory ranked in memory, else the service's search. */
async function optionsFor(text: string, entries: HsnEntry[] | null): Promise<HsnOption[]> {
  if (entries !== null) return searchHsnDirectory(entries, text, optionLimit).map(toOption);
  const answer = await fetchHsnCodes(text);
  if (answer === null) return [];
  if (!answer.imported) markHsnDirectoryUnavailable();
  return answer.codes.map(toOption);
}

/** A searchable field for an HSN or SAC code that also takes a code typed by hand. */
export function HsnCodePicker({
  value,
  onChange,
  isInvalid = false,
  id,
  compact = false,
  ariaLabel,
}: HsnCodePickerProps) {
  const { t } = useTranslation();
  const { entries, unavailable } = useHsnDirectory();
  const [input, setInput] = useState("");

  const current = useQuery({
    queryKey: hsnKeys.options(value),
    queryFn: () => optionsFor(value, entries),
    staleTime: optionsStaleTime,
    // Without a code there is nothing worth asking the service for while the directory loads.
    enabled: entries !== null || value !== "",
  });
  const typed = input.trim();
  const local =
    entries !== null && typed !== "" ? searchHsnDirectory(entries, typed, optionLimit).map(toOption) : null;
  const remote = useQuery({
    queryKey: ["hsn-codes", typed],
    queryFn: () => optionsFor(typed, null),
    staleTime: optionsStaleTime,
    enabled: entries === null && typed !== "",
  });
  const options = typed === "" ? (current.data ?? []) : (local ?? remote.data ?? []);

  const chosenDescription = current.data?.find((option) => option.value === value)?.description ?? "";
  const selected: HsnOption | null =
    value === "" ? null : { value, label: value, description: chosenDescription, kind: null };

  return (
    <>
      <CreatableSelect<HsnOption, false>
        inputId={id}
        aria-label={ariaLabel}
        className={classNames("rs-hsn", isInvalid && "rs-invalid", compact && "rs-sm rs-hsn-line")}
        classNamePrefix="typeahead"
        isClearable
        options={options}
        value={selected}
        inputValue={input}
        filterOption={null}
        isLoading={typed !== "" && entries === null && remote.isFetching}
        placeholder={compact ? t("label.hsn_sac_short", "HSN / SAC") : t("label.search", "Search…")}
        onFocus={() => setInput(value)}
        onInputChange={(text, { action }) => setInput(action === "input-change" ? text : "")}
        onChange={(option) => onChange(option?.value ?? "")}
        onCreateOption={(text) => onChange(text.trim())}
        formatCreateLabel={(text) => t("label.hsn_use_code", 'Use code "{code}"').replace("{code}", text)}
        noOptionsMessage={() =>
          unavailable
            ? t("label.hsn_directory_unavailable", "HSN/SAC directory unavailable — type your code")
            : t("label.no_results", "No results")
        }
        formatOptionLabel={(option, { context }) => {
          if (!option.description || (context === "value" && compact)) return option.label;
          if (context === "menu") {
            return (
              <span className="d-flex align-items-baseline gap-2">
                <strong>{option.label}</strong>
                {option.kind !== null && (
                  <span className="badge text-bg-light">{option.kind === "services" ? "SAC" : "HSN"}</span>
                )}
                <span className="text-muted">{option.description}</span>
              </span>
            );
          }
          return (
            <span className="d-flex align-items-baseline gap-2 text-truncate">
              <strong>{option.label}</strong>
              <span className="text-muted text-truncate">{option.description}</span>
            </span>
          );
        }}
      />
      {!compact && chosenDescription !== "" && (
        <div className="qv-hsn-chosen text-muted small">{chosenDescription}</div>
      )}
    </>
  );
}
