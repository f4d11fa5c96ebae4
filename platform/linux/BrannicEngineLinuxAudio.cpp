// The engine's sound and music operations on Linux: the audio object's
// effects device and music player, OpenAL sound objects, the effect loader
// that fills a DataSound from a WAV file, the player's own music and movies.
#include <cstdlib>

#include "Shared/BrannicEngine2/DataTypes/DataSound.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/LinuxAudio.h"

DataSound* BrannicEngineLinux::DataLoadSound(const char* path)
{
    if (path == nullptr || FindFreeDataSlot() < 0)
        return nullptr;
    int32_t size = 0, format = 0, rate = 0;
    void* samples = OpenALGetAudioData(path, &size, &format, &rate);
    if (samples == nullptr)
        return nullptr;
    DataSound* sound = new DataSound();
    sound->SetFileName(path);
    sound->Fill(samples, format, size, rate);
    std::free(samples);
    DataStore(sound); // kept even when no buffer could be made for it
    return sound;
}

SoundObject* BrannicEngineLinux::NewSoundObject()
{
    return new SoundObjectLinux();
}

void BrannicEngineLinux::SetSoundEffectsVolume(float volume)
{
    m_pAudio->SetSoundEffectsVolume(volume);
}

float BrannicEngineLinux::GetSoundEffectsVolume()
{
    return m_pAudio->GetSoundEffectsVolume();
}

void BrannicEngineLinux::PlayMusic(const char* name, const char* extension, bool loop)
{
    m_pAudio->PlayMusic(name, extension, loop);
}

void BrannicEngineLinux::StopMusic()
{
    m_pAudio->StopMusic();
}

void BrannicEngineLinux::PauseMusic()
{
    m_pAudio->PauseMusic();
}

void BrannicEngineLinux::ResumeMusic()
{
    m_pAudio->ResumeMusic();
}

void BrannicEngineLinux::SetMusicVolume(float volume)
{
    m_pAudio->SetMusicVolume(volume);
}

float BrannicEngineLinux::GetMusicVolume()
{
    return m_pAudio->GetMusicVolume();
}

void BrannicEngineLinux::FadeMusic(float targetVolume, float seconds)
{
    m_pAudio->FadeMusic(targetVolume, seconds);
}

// ---- The player's own music and movies --------------------------------------------------

void BrannicEngineLinux::ShowMediaPicker()
{
    m_pLibraryMusic->ShowMediaPicker(*this);
}

void BrannicEngineLinux::PauseLibraryMusic()
{
    m_pLibraryMusic->Pause();
}

void BrannicEngineLinux::ResumeLibraryMusic()
{
    m_pLibraryMusic->Resume();
}

bool BrannicEngineLinux::IsLibraryMusicPlaying()
{
    return m_pLibraryMusic->IsPlaying();
}

void BrannicEngineLinux::SetLibraryMusicVolume(float volume)
{
    m_pLibraryMusic->SetVolume(volume);
}

float BrannicEngineLinux::GetLibraryMusicVolume()
{
    return m_pLibraryMusic->GetVolume();
}

bool BrannicEngineLinux::PlayMovie(const char* name, const char* extension, int)
{
    return m_Movie.Play(*this, name, extension);
}

void BrannicEngineLinux::OnPause()
{
    BrannicEngine::OnPause();
    m_Movie.Pause();
}

void BrannicEngineLinux::OnResume()
{
    BrannicEngine::OnResume();
    m_Movie.Resume();
}
