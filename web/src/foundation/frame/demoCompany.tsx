import "./demoCompany.css";
import { useCallback, useState } from "react";
import { useTranslation } from "react-i18next";
import { apiFetch } from "../api/apiFetch";
import { readApiError } from "../api/apiError";
import { switchCompany } from "../session/companySwitching";
import type { CurrentUser } from "../session/currentUserSchema";
import { Button } from "../ui/Button";
import { useToast } from "../ui/ToastProvider";
import { useMountedUser } from "./useMountedUser";

export type DemoCompanyRecord = NonNullable<CurrentUser["demoCompany"]>;

/** The user's demo-company record; null until the user is read, or when there is none. */
export function useDemoCompany(): DemoCompanyRecord | null {
  return useMountedUser().user?.demoCompany ?? null;
}

/** Opens the demo company, joining it first when the user has not yet. */
export async function openDemoCompany(demo: DemoCompanyRecord): Promise<void> {
  if (demo.joined && demo.companyId !== null && demo.companyId !== undefined) {
    await switchCompany(demo.companyId);
    return;
  }
  const response = await apiFetch("/api/v1/demo-company/join", { method: "POST" });
  if (!response.ok) throw await readApiError(response);
  const answer = (await response.json()) as { companyId: string | number };
  await switchCompany(answer.companyId);
}

export function useOpenDemoCompany(demo: DemoCompanyRecord | null) {
  const { t } = useTranslation();
  const toast = useToast();
  const [busy, setBusy] = useState(false);
  const open = useCallback(async () => {
    if (!demo) return;
    setBusy(true);
    try {
      await openDemoCompany(demo);
    } catch (error) {
      const message = error instanceof Error && error.message !== "" ? error.message : null;
      toast.error(
        message ?? t("demo_company.open_failed", { defaultValue: "The demo company could not be opened." }),
      );
      setBusy(false);
    }
  }, [demo, t, toast]);
  return { busy, open };
}

function offered(demo: DemoCompanyRecord | null): demo is DemoCompanyRecord {
  return demo !== null && demo.available && !demo.active;
}

export function DemoCompanyOffer() {
  const { t } = useTranslation();
  const demo = useDemoCompany();
  const { busy, open } = useOpenDemoCompany(demo);
  if (!offered(demo)) return null;
  return (
    <div className="qv-demo-offer">
      <i className="fa-solid fa-flask" aria-hidden="true" />
      <div>
        <strong>{t("demo_company.offer_title", { defaultValue: "See it working first" })}</strong>
        <p>
          {t("demo_company.offer_body", {
            defaultValue:
              "Explore a demo company already full of customers, invoices and books — without touching your own. You can switch back at any time.",
          })}
        </p>
        <Button
          size="sm"
          loading={busy}
          iconStart={<i className="fa-solid fa-right-to-bracket" aria-hidden="true" />}
          onClick={() => void open()}
        >
          {t("demo_company.offer_cta", { defaultValue: "Explore the demo company" })}
        </Button>
      </div>
    </div>
  );
}

export function DemoCompanyHint() {
  const { t } = useTranslation();
  const demo = useDemoCompany();
  const { busy, open } = useOpenDemoCompany(demo);
  if (!offered(demo)) return null;
  return (
    <div className="qv-demo-hint">
      <i className="fa-solid fa-flask" aria-hidden="true" />
      <span>{t("demo_company.hint", { defaultValue: "Want to see this filled in?" })}</span>
      <Button size="sm" variant="ghost" loading={busy} onClick={() => void open()}>
        {t("demo_company.offer_cta", { defaultValue: "Explore the demo company" })}
      </Button>
    </div>
  );
}

export function DemoCompanyBanner() {
  const { t } = useTranslation();
  const demo = useDemoCompany();
  if (!demo?.active) return null;
  return (
    <div className="qv-demo-banner" role="status">
      <i className="fa-solid fa-flask" aria-hidden="true" />
      <span>
        {t("demo_company.banner", {
          defaultValue:
            "You are in the demo company. Other users can see everything entered here, so do not enter real data. It is reset every night.",
        })}
      </span>
    </div>
  );
}
