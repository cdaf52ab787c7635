import type { ReactNode } from "react";
import { SettingsSidebar } from "./SettingsSidebar";

export type SettingsLayoutProps = {
  header?: ReactNode;
  children: ReactNode;
};

/** The settings sidebar beside a page, for settings pages that live outside /settings. */
export function SettingsLayout({ header, children }: SettingsLayoutProps) {
  return (
    <div className="settings-layout">
      {header}
      <div className="row">
        <div className="col-md-3 col-xl-2">
          <SettingsSidebar />
        </div>
        <div className="col-md-9 col-xl-10">{children}</div>
      </div>
    </div>
  );
}
