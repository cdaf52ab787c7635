import { useQuery } from "@tanstack/react-query";
import { useRouterState } from "@tanstack/react-router";
import { useEffect, useRef, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { loadUserSettings } from "../preferences/userSettings";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { FormField } from "../ui/FormField";
import { FormSection } from "../ui/FormSection";
import { Switch } from "../ui/Switch";
import { TileSkeleton } from "./TileSkeleton";
import { useFlash } from "../ui/ToastProvider";
import { choicesOf, choiceValue, rowChoices, timeZoneChoices, type Choice } from "./preferenceChoices";
import {
  meSettingsQuery,
  useSavePreferences,
  type PreferenceOptions,
  type PreferenceValues,
} from "./userAccountApi";
import { useOnePress } from "../actions/useOnePress";
import { useUnsavedChanges } from "../navigation/useUnsavedChanges";
import { NumberInput } from "../ui/NumberInput";

type ChoiceSelectProps = {
  id?: string;
  value: string;
  choices: Choice[];
  onChange: (value: string) => void;
  "aria-describedby"?: string;
};

/** A plain select over a preference's choices; the stored value stays shown even when it is not offered. */
function ChoiceSelect({ id, value, choices, onChange, ...rest }: ChoiceSelectProps) {
  const offered = value === "" || choices.some((choice) => choice.value === value);
  return (
    <select
      id={id}
      className="form-select"
      value={value}
      aria-describedby={rest["aria-describedby"]}
      onChange={(event) => onChange(event.target.value)}
    >
      {!offered && <option value={value}>{value}</option>}
      {value === "" && <option value="" />}
      {choices.map((choice) => (
        <option key={choice.value} value={choice.value}>
          {choice.label}
        </option>
      ))}
    </select>
  );
}

type SelectRow = {
  kind: "select";
  name: string;
  key: string;
  label: string;
  tip?: string;
  choices: Choice[];
};
type SwitchRow = { kind: "switch"; name: string; key: string; label: string; tip?: string };
type NumberRow = { kind: "number"; name: string; key: string; label: string };
type Row = SelectRow | SwitchRow | NumberRow;
type Section = { key: string; label: string; rows: Row[]; note?: string };

function sectionsOf(options: PreferenceOptions): Section[] {
  return [
    {
      key: "label.locale_formats",
      label: "Locale & formats",
      note: "Number formatting and the currency symbol follow your language and the company’s base currency (set in Company settings). Documents sent to customers are always formatted in the document’s own language.",
      rows: [
        {
          kind: "select",
          name: "languageCode",
          key: "label.language",
          label: "Language",
          choices: choicesOf(options.languages),
        },
        {
          kind: "select",
          name: "dateFormat",
          key: "label.date_format",
          label: "Date format",
          choices: choicesOf(options.dateFormats),
        },
      ],
    },
    {
      key: "label.tables_lists",
      label: "Tables & lists",
      rows: [
        {
          kind: "select",
          name: "rowsPerTable",
          key: "label.rows_per_table",
          label: "Rows per table",
          tip: "number_of_rows",
          choices: rowChoices(options.rowsPerTable),
        },
        {
          kind: "select",
          name: "documentFilter",
          key: "label.default_document_filter",
          label: "Default document filter",
          choices: choicesOf(options.documentFilters),
        },
        {
          kind: "select",
          name: "sortAccountBy",
          key: "label.sort_accounts_by",
          label: "Sort accounts by",
          tip: "sort_account",
          choices: choicesOf(options.sortAccount),
        },
        {
          kind: "select",
          name: "sortDocumentBy",
          key: "label.sort_documents_by",
          label: "Sort documents by",
          tip: "sort_document",
          choices: choicesOf(options.sortDocument),
        },
        {
          kind: "select",
          name: "sortProductBy",
          key: "label.sort_products_by",
          label: "Sort products by",
          tip: "sort_product",
          choices: choicesOf(options.sortProduct),
        },
        {
          kind: "switch",
          name: "showTableTotals",
          key: "label.show_table_totals",
          label: "Show table totals",
          tip: "table_totals_show",
        },
        {
          kind: "switch",
          name: "showStockQuantity",
          key: "label.show_product_stock",
          label: "Show product stock",
        },
        {
          kind: "switch",
          name: "addressOnOneLine",
          key: "label.address_on_one_line",
          label: "Show address on one line",
        },
      ],
    },
    {
      key: "label.time_tracking",
      label: "Time tracking",
      rows: [
        {
          kind: "select",
          name: "timeZoneCode",
          key: "label.timezone",
          label: "Timezone",
          choices: timeZoneChoices(options.timeZones),
        },
        {
          kind: "select",
          name: "timesheetView",
          key: "label.timesheet_view",
          label: "Timesheet view",
          choices: choicesOf(options.timesheetViews),
        },
        {
          kind: "select",
          name: "timeFormat",
          key: "label.time_format",
          label: "Time format",
          choices: choicesOf(options.timeFormats),
        },
        {
          kind: "select",
          name: "timeDisplay",
          key: "label.time_display",
          label: "Time display",
          choices: choicesOf(options.timeDisplays),
        },
      ],
    },
    {
      key: "label.documents_behavior",
      label: "Documents & behavior",
      rows: [
        {
          kind: "select",
          name: "startPage",
          key: "label.start_page",
          label: "Start page",
          tip: "start_page",
          choices: choicesOf(options.startPages),
        },
        { kind: "switch", name: "autoSave", key: "label.auto_save_documents", label: "Auto-save documents" },
        {
          kind: "number",
          name: "autoSaveInterval",
          key: "label.auto_save_interval_s",
          label: "Auto-save interval (s)",
        },
        {
          kind: "switch",
          name: "redirectAfterDocumentFinalize",
          key: "label.stay_on_page_after_finalize",
          label: "Stay on page after finalize",
        },
        {
          kind: "switch",
          name: "areYouSureDisabled",
          key: "label.skip_undoable_confirmations",
          label: "Skip confirmations for undoable actions",
        },
      ],
    },
  ];
}

/** The user's preferences; saving them reloads the settings the whole client formats with. */
export function PreferencesForm() {
  const { t } = useTranslation();
  const flash = useFlash();
  const savePreferences = useSavePreferences();
  const settings = useQuery(meSettingsQuery());
  const hash = useRouterState({ select: (state) => state.location.hash });
  const submitPress = useOnePress();
  const [form, setForm] = useState<PreferenceValues | null>(null);
  const changes = useUnsavedChanges();
  const [saving, setSaving] = useState(false);
  const [saved, setSaved] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const scrolled = useRef(false);

  useEffect(() => {
    if (!saved) return;
    const timer = window.setTimeout(() => setSaved(false), 2_500);
    return () => window.clearTimeout(timer);
  }, [saved]);

  useEffect(() => {
    if (!settings.data || scrolled.current || hash !== "preferences") return;
    scrolled.current = true;
    document.getElementById("preferences")?.scrollIntoView();
  }, [settings.data, hash]);

  if (settings.isPending) return <TileSkeleton lines={8} />;
  if (settings.isError || !settings.data) {
    return (
      <Alert tone="error">
        {settings.error instanceof Error && settings.error.message
          ? settings.error.message
          : "Failed to load."}
      </Alert>
    );
  }
  const values = form ?? settings.data.values;

  const change = (name: string, value: unknown) => {
    setForm({ ...values, [name]: value });
    changes.changed();
    setSaved(false);
  };

  const submit = (event: FormEvent) => {
    event.preventDefault();
    return submitPress.run(async () => {
      setSaving(true);
      setFailure(null);
      try {
        const answer = await savePreferences.mutateAsync(values);
        changes.saved();
        flash.success("settings_update_success", "Settings successfully updated.");
        setForm(answer.values ?? values);
        setSaved(true);
        await loadUserSettings(true);
      } catch (error) {
        setFailure(error instanceof Error ? error.message : String(error));
      } finally {
        setSaving(false);
      }
    });
  };

  const renderRow = (row: Row) => {
    const label = t(row.key, { defaultValue: row.label });
    if (row.kind === "switch") {
      return (
        <Switch
          key={row.name}
          label={label}
          tip={row.tip}
          checked={values[row.name] === true}
          onChange={(event) => change(row.name, event.target.checked)}
        />
      );
    }
    if (row.kind === "number") {
      const current = Number(values[row.name] ?? 0);
      return (
        <FormField key={row.name} label={label}>
          <NumberInput
            min={0}
            value={Number.isFinite(current) ? current : 0}
            onValueChange={(value) => change(row.name, value ?? 0)}
          />
        </FormField>
      );
    }
    return (
      <FormField key={row.name} label={label} tip={row.tip}>
        <ChoiceSelect
          value={choiceValue(values[row.name])}
          choices={row.choices}
          onChange={(value) => change(row.name, row.name === "rowsPerTable" ? Number(value) : value)}
        />
      </FormField>
    );
  };

  return (
    <form id="preferences" onSubmit={(event) => void submit(event)}>
      {sectionsOf(settings.data.options).map((section) => (
        <FormSection key={section.key} tile title={t(section.key, { defaultValue: section.label })}>
          {section.rows.map(renderRow)}
          {section.note && <p className="small text-muted mb-0">{section.note}</p>}
        </FormSection>
      ))}
      <div className="d-flex align-items-center gap-3 mt-3">
        <Button type="submit" loading={saving}>
          {saving
            ? t("label.saving", { defaultValue: "Saving…" })
            : t("label.save_preferences", { defaultValue: "Save preferences" })}
        </Button>
        {saved && (
          <span className="text-success">
            <i className="fa-solid fa-check me-1" aria-hidden="true" />
            {t("label.saved", { defaultValue: "Saved" })}
          </span>
        )}
        {failure !== null && <span className="text-danger">{failure}</span>}
      </div>
    </form>
  );
}
