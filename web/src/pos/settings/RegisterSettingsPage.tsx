import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Link, useParams } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Button } from "../../foundation/ui/Button";
import { Tabs } from "../../foundation/ui/Tabs";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  posKeys,
  registerSettingsQuery,
  useSaveRegisterSettings,
  type RegisterSettingsAnswer,
} from "../api/registers";
import { kindHelp, kindLabel, settingLabel } from "../model/registerKinds";
import {
  chooseKind,
  shownSections,
  toFormValues,
  toSettingsBody,
  type SettingsFormValues,
  type SettingsSection,
} from "../model/registerSettingsForm";
import { defaultRegisterSettings } from "../protocol/registerSettings";
import { ApprovalSection } from "./ApprovalSection";
import { PaymentSection } from "./PaymentSection";
import { ReceiptSection } from "./ReceiptSection";
import { SellingSection } from "./SellingSection";
import { WeighedSection } from "./WeighedSection";
import { useLeaveGuard } from "../../foundation/navigation/useLeaveGuard";

const formOf = (answer: RegisterSettingsAnswer) =>
  toFormValues({ ...defaultRegisterSettings, ...answer.settings }, answer.register.kind);

/** One register's settings in five sections; the register's kind decides which are shown. */
export function RegisterSettingsPage() {
  const { registerId } = useParams({ from: "/pos/settings/$registerId" });
  const { t } = useTranslation();
  const settings = useQuery(registerSettingsQuery(registerId));

  return (
    <div className="container-fluid py-3">
      {settings.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {settings.isError && (
        <>
          <PageHeader
            actions={
              <Link to="/pos/registers" className="btn btn-secondary">
                {t("label.back", "Back")}
              </Link>
            }
          />
          <div className="alert alert-danger" role="alert">
            {settings.error.message}
          </div>
        </>
      )}
      {settings.data && <RegisterSettingsForm registerId={registerId} loaded={settings.data} />}
    </div>
  );
}

type FormProps = { registerId: string; loaded: RegisterSettingsAnswer };

function RegisterSettingsForm({ registerId, loaded }: FormProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const save = useSaveRegisterSettings(registerId);
  const [base, setBase] = useState(loaded);
  const [form, setForm] = useState<SettingsFormValues>(() => formOf(loaded));
  const [dirty, setDirty] = useState(false);
  useLeaveGuard(dirty);
  const [showAll, setShowAll] = useState(false);
  const [tab, setTab] = useState<SettingsSection>("selling");
  const [kindNote, setKindNote] = useState<string | null>(null);
  const [problem, setProblem] = useState<string | null>(null);
  const { options, register } = base;

  const set = (key: string, value: unknown) => {
    setForm((previous) => ({ ...previous, [key]: value }));
    setDirty(true);
  };

  const onKind = (value: string) => {
    const chosen = chooseKind(form, value, options.kinds);
    setForm(chosen.form);
    setDirty(true);
    setKindNote(
      value !== "" && chosen.changed.length > 0
        ? t(
            "pos.settings.set_for",
            "Set for {{kind}}: {{settings}}. Save to keep them, or change any of them.",
            {
              kind: kindLabel(value),
              settings: chosen.changed.map(settingLabel).join(", "),
            },
          )
        : null,
    );
  };

  const discard = () => {
    setForm(formOf(base));
    setDirty(false);
    setKindNote(null);
    setProblem(null);
  };

  const submit = () => {
    const { body, problems } = toSettingsBody(form);
    if (problems.length > 0) {
      setProblem(problems.join(" "));
      return;
    }
    setProblem(null);
    save.mutate(body, {
      onSuccess: (answer) => {
        queryClient.setQueryData(posKeys.settings(registerId), answer);
        setBase(answer);
        setForm(formOf(answer));
        setDirty(false);
        setKindNote(null);
        flash.success(
          "pos_settings_saved",
          "Settings saved. The POS picks them up the next time it refreshes, or when it is reloaded.",
        );
      },
      onError: (error) => setProblem(error.message),
    });
  };

  const { shown, hidden } = shownSections(form, options.kinds, showAll);
  const nothingHidden = shownSections(form, options.kinds, false).hidden.length === 0;
  const active: SettingsSection = shown.includes(tab) ? tab : "selling";
  const sectionLabels: Record<SettingsSection, string> = {
    selling: t("pos.settings.selling", "Selling"),
    payment: t("pos.settings.payment", "Payment and cash"),
    approval: t("pos.settings.approval", "Discounts and approval"),
    receipt: t("pos.settings.receipt", "Receipt"),
    weighed: t("pos.settings.weighed", "Weighed goods"),
  };
  const sectionProps = { form, set, options };
  const chosenKind = options.kinds.find((kind) => kind.value === form.kind);

  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        if (dirty && !save.isPending) submit();
      }}
    >
      <PageHeader
        title={t("pos.settings.title", "Settings — {{name}} ({{code}})", {
          name: register.name,
          code: register.code,
        })}
        actions={
          <>
            <Link to="/pos/registers" className="btn btn-secondary">
              {t("label.back", "Back")}
            </Link>
            {dirty && (
              <Button variant="ghost" onClick={discard}>
                {t("pos.settings.discard", "Discard changes")}
              </Button>
            )}
            <Button type="submit" disabled={!dirty || save.isPending}>
              {save.isPending ? t("label.saving", "Saving…") : t("label.save", "Save")}
            </Button>
          </>
        }
      />
      {problem !== null && (
        <div className="alert alert-danger" role="alert">
          {problem}
        </div>
      )}
      <Tabs
        idPrefix="pos-settings"
        active={active}
        onChange={(key) => setTab(key as SettingsSection)}
        items={shown.map((section) => ({ key: section, label: sectionLabels[section] }))}
      />
      <div
        id="pos-settings-panel"
        role="tabpanel"
        aria-labelledby={`pos-settings-tab-${active}`}
        className="pt-3 pos-settings-panel"
      >
        {active === "selling" && (
          <SellingSection
            {...sectionProps}
            kindHelp={
              form.kind === ""
                ? t(
                    "pos.settings.kind_not_chosen",
                    "Not chosen yet — every setting is shown. Choosing one sets what that kind of counter usually needs, and never switches anything off.",
                  )
                : (kindHelp(chosenKind, form.kind) ?? "")
            }
            kindNote={kindNote}
            onKind={onKind}
            showAll={{
              checked: showAll || nothingHidden,
              disabled: nothingHidden && !showAll,
              onChange: setShowAll,
            }}
          />
        )}
        {active === "payment" && <PaymentSection {...sectionProps} />}
        {active === "approval" && <ApprovalSection {...sectionProps} />}
        {active === "receipt" && <ReceiptSection {...sectionProps} registerName={register.name} />}
        {active === "weighed" && <WeighedSection {...sectionProps} />}
        {hidden.length > 0 && (
          <p className="text-muted small mt-3">
            {t("pos.settings.hidden", "Hidden, because this register does not need it: {{tabs}}.", {
              tabs: hidden.map((section) => sectionLabels[section]).join(", "),
            })}
          </p>
        )}
      </div>
    </form>
  );
}
